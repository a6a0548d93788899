#pragma once
// What the wizard tests do to the real widgets: find a control by its name (a missing one fails
// the test, naming it) and replace a box's text as the user does.

#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace zq::test {

template <typename T>
T* Find(QWidget* root, const QString& name)
{
    T* found = root->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// Select it all, then type.
inline void TypeKeys(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

} // namespace zq::test
