#pragma once
// The first steps of a wizard walk through the real main window, shared by the end-to-end tests:
// a program started in metric units without the release notes, and the thread type and standard
// chosen in their lists.
#include "WizardDriving.h"
#include "tests/ui/main/StartUpTestSupport.h"

#include "core/Settings.h"
#include "ui/wizard/frmZQWizard.h"

#include <QListWidget>
#include <QPushButton>

#include <memory>

namespace zq::test {

// Metric measurement and tooling units already chosen, the release notes already read.
inline std::unique_ptr<ProgramSession> StartMetric(StartUpFixture& f)
{
    f.Set(kSectionOptions, QStringLiteral("UM"), QStringLiteral("Metric"));
    f.Set(kSectionOptions, QStringLiteral("UMTooling"), QStringLiteral("Metric"));
    f.Set(kSectionOptions, QStringLiteral("WhatsNew"), QStringLiteral("False"));
    return f.Start();
}

// The row of the thread-type list for the first right-hand internal or external thread; -1 for none.
inline int ThreadTypeRow(frmZQWizard* wizard, bool external)
{
    QListWidget* types = Find<QListWidget>(wizard, QStringLiteral("lstEIRL"));
    for (int r = 0; types && r < types->count(); ++r)
        if (types->item(r)->text().contains(QStringLiteral("External"), Qt::CaseInsensitive) == external)
            return r;
    return -1;
}

// The thread type's row, Next, the standard as its list shows it, Next: on the measurements page.
inline void ChooseStandard(frmZQWizard* wizard, QPushButton* next, int typeRow, const char* standard)
{
    Find<QListWidget>(wizard, QStringLiteral("lstEIRL"))->setCurrentRow(typeRow);
    next->click();
    ASSERT_EQ(wizard->Tab(), 1);
    QListWidget* standards = Find<QListWidget>(wizard, QStringLiteral("lstStandard"));
    const QList<QListWidgetItem*> found = standards->findItems(QString::fromLatin1(standard), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << standard;
    standards->setCurrentItem(found.first());
    next->click();
    ASSERT_EQ(wizard->Tab(), 2);
}

} // namespace zq::test
