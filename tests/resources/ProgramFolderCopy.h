#pragma once
#include <QString>
#include <QTemporaryDir>

namespace zq::test {

// A copy of the laid-out program folder's pictures, documents and help in a temporary folder,
// so that a test can remove or spoil files without touching the build tree.
class ProgramFolderCopy {
public:
    ProgramFolderCopy();
    bool isValid() const { return m_valid; }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};

} // namespace zq::test
