#pragma once
// Pictures of the program folder. The windows ask for a picture by the name they know it by
// ("Methods-IR Climb.wmf", "\Diameter-Pitch and Length - Internal.bmp", "passtypeCI.jpg",
// "Zelvane"); the folder holds our own drawings (SVG, or PNG where a drawing is a bitmap), and
// the name is matched without regard to case, folder part or extension. A picture that is not
// there gives an empty picture: it never stops the program.
#include <QIcon>
#include <QPixmap>
#include <QSizeF>
#include <QString>

namespace zq {

// The folder that holds the program's files: the folder of the executable unless a test (or the
// start-up code) has set another one.
QString ResourceFolder();
// Sets the folder used by ResourceFolder(); an empty text returns to the executable's folder.
void SetResourceFolder(const QString& folder);
// The picture folder inside a program folder.
QString PictureFolderOf(const QString& programFolder);

// The key a picture name is matched by: last path component (either slash), a trailing
// extension of one to four letters or digits removed, blanks at both ends trimmed, lower case.
QString PictureKey(const QString& logicalName);

class PictureLibrary {
public:
    // programFolder: the folder holding the "pictures" folder.
    explicit PictureLibrary(const QString& programFolder);

    // The file that serves the name, "" when none does. SVG wins over a bitmap of the same name.
    QString FindFile(const QString& logicalName) const;
    // The picture at its own size (SVG: its width and height); a null pixmap when the name is
    // empty, the file is missing or cannot be read.
    QPixmap Load(const QString& logicalName) const;
    // The same, drawn to fit the given size with its aspect ratio kept.
    QPixmap Load(const QString& logicalName, const QSize& size) const;
    // The icon of a name (sharp at every size for SVG); a null icon when missing.
    QIcon LoadIcon(const QString& logicalName) const;
    // The printed size of a picture in millimetres, from the SVG's width and height when they
    // are given in mm; an empty size otherwise.
    QSizeF PrintedSizeMM(const QString& logicalName) const;

private:
    QString m_folder;
};

// The same against ResourceFolder().
QPixmap LoadPicture(const QString& logicalName);
QIcon LoadPictureIcon(const QString& logicalName);
QSizeF PicturePrintedSizeMM(const QString& logicalName);

} // namespace zq
