/*
 * Tests `PictureLibrary` against a temporary copy of the program folder. Every picture name the
 * windows use must resolve through `FindFile` and load as a non-blank pixmap. `PictureKey` reduces
 * a name to a lowercase key without folder, extension or surrounding spaces, which is why a ".jpg"
 * or ".wmf" name finds an ".svg" or ".png" file. Other tests check that failures yield null
 * pictures, that sized loads keep the aspect ratio, the printed sizes of logos, the icon sizes,
 * and the global default folder used by the free `LoadPicture` functions.
 */
#include "resources/Pictures.h"

#include "tests/resources/ProgramFolderCopy.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

using zq::PictureLibrary;
using zq::test::ProgramFolderCopy;

// Every picture the windows ask for, spelled as they ask for it.
const char* const kPictureNames[] = {
    // thread types
    "Internal Right Hand.wmf", "Internal Left Hand.wmf", "External Right Hand.wmf", "External Left Hand.wmf",
    // standards
    "Standard - UN-UNJ-ISO.wmf", "Standard - W.wmf", "Standard - BSPT.wmf", "Standard - NPT-NPTF.wmf",
    "Standard - Pg.wmf", "Standard - TR.wmf", "Standard - ACME.wmf", "Standard - NPS.wmf",
    // measurements (the name is appended to the folder with its backslash)
    "\\Diameter-Pitch and Length - External.bmp", "\\Diameter-Pitch and Length - Internal.bmp",
    // methods
    "Methods-IR Climb.wmf", "Methods-IR Conventional.wmf", "Methods-IL Climb.wmf", "Methods-IL Conventional.wmf",
    "Methods-ER Climb.wmf", "Methods-ER Conventional.wmf", "Methods-EL Climb.wmf", "Methods-EL Conventional.wmf",
    // path types
    "passtypeCI.jpg", "passtypeCE.jpg", "passtypeII.jpg", "passtypeIE.jpg", "Two Passes",
    // holders and solid cutters
    "Cutters-Pellax.wmf", "Cutters-Standard.wmf", "Cutters-ZQ2.wmf", "Cutters-ZQL.wmf", "Cutters-ZQN.wmf",
    "Cutters-ZQO.wmf", "Cutters-Shell Mill.wmf", "Zq_solid.jpg", "ZQ_Helical.jpg", "vx3.jpg", "vx1.jpg",
    "WPK.jpg", "WPT.jpg", "WPConic.jpg", "WP.jpg",
    // multi-pocket holders, named by the catalogue
    "WRV-2.jpg", "WRV-3.jpg", "WRV-4.jpg",
    // inserts
    "WRVinsCon.jpg", "WRVinsPar.jpg", "Insert Standard Mini.wmf", "Insert Standard Square.wmf",
    "Insert Conical.JPG", "Insert Standard.wmf", "Insert YLB.wmf",
    // data summary tree and buttons
    "Zelvane", "CabClose", "CabOpen", "ClosedFolder", "OpenFolder", "AnyDoc", "Text", "Save", "Print", "Copy",
    // application icon, logos, splash
    "ZQCNCGen", "Logo Zelvane", "Logo Ormath", "Splash",
};

// Parameterised over `kPictureNames`, so each name runs and fails as its own test.
class PictureNames : public ::testing::TestWithParam<const char*> {};

TEST_P(PictureNames, LoadsFromACopyOfTheProgramFolder)
{
    // Static, so the folder is copied once and shared by every instance; none of these instances
    // alters it.
    static ProgramFolderCopy folder;
    ASSERT_TRUE(folder.isValid());
    const PictureLibrary library(folder.path());
    const QString name = QString::fromUtf8(GetParam());
    // Finding the file is checked first, so a missing file is told apart from a file that cannot
    // be decoded.
    ASSERT_FALSE(library.FindFile(name).isEmpty()) << "no file for " << GetParam();
    const QPixmap picture = library.Load(name);
    ASSERT_FALSE(picture.isNull()) << GetParam();
    EXPECT_GE(picture.width(), 16);
    EXPECT_GE(picture.height(), 16);
    // Something is drawn: not every pixel is the same.
    const QImage image = picture.toImage();
    // Sampling every second pixel in each direction and comparing it with the top-left pixel,
    // stopping at the first difference; a picture of a single colour counts as blank.
    const QRgb first = image.pixel(0, 0);
    bool varied = false;
    for (int y = 0; y < image.height() && !varied; y += 2)
        for (int x = 0; x < image.width() && !varied; x += 2)
            varied = image.pixel(x, y) != first;
    EXPECT_TRUE(varied) << GetParam() << " is blank";
}

// Makes one test instance for each entry of `kPictureNames`.
INSTANTIATE_TEST_SUITE_P(EveryPicture, PictureNames, ::testing::ValuesIn(kPictureNames));

// The key is lowercased, with any leading folder (either slash style), the extension and
// surrounding spaces removed; e.g. "  passtypeCI.jpg " gives "passtypeci", and ".wmf", which is
// only an extension, gives an empty key.
TEST(PictureKey, IgnoresCaseFolderAndExtension)
{
    struct Case {
        const char* name;
        const char* key;
    };
    const Case cases[] = {
        {"Methods-IR Climb.wmf", "methods-ir climb"},
        {"\\Diameter-Pitch and Length - Internal.bmp", "diameter-pitch and length - internal"},
        {"C:/Program Files/ZQ/Insert Conical.JPG", "insert conical"},
        {"Standard - UN-UNJ-ISO.wmf", "standard - un-unj-iso"},
        {"Zelvane", "zelvane"},
        {"  passtypeCI.jpg ", "passtypeci"},
        {"", ""},
        {".wmf", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zq::PictureKey(QString::fromUtf8(c.name)), QString::fromUtf8(c.key)) << c.name;
}

// A bare name, a different case, a different extension and a path in another folder all reach the
// file found for "Insert Conical.JPG", because all of them reduce to the same key.
TEST(PictureLibrary, FindsTheSameFileWhateverCaseAndExtension)
{
    ProgramFolderCopy folder;
    ASSERT_TRUE(folder.isValid());
    const PictureLibrary library(folder.path());
    const QString expected = library.FindFile(QStringLiteral("Insert Conical.JPG"));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(library.FindFile(QStringLiteral("insert conical")), expected);
    EXPECT_EQ(library.FindFile(QStringLiteral("INSERT CONICAL.svg")), expected);
    EXPECT_EQ(library.FindFile(QStringLiteral("/anywhere\\Insert Conical.png")), expected);
}

TEST(PictureLibrary, MissingEmptyOrUnreadablePicturesGiveAnEmptyPicture)
{
    ProgramFolderCopy folder;
    ASSERT_TRUE(folder.isValid());
    const PictureLibrary library(folder.path());
    // An empty name gives a null pixmap.
    EXPECT_TRUE(library.Load(QString()).isNull());
    EXPECT_TRUE(library.Load(QStringLiteral("No Such Picture.wmf")).isNull());
    EXPECT_TRUE(library.LoadIcon(QStringLiteral("No Such Picture")).isNull());

    // A holder picture removed from the folder: empty, no failure.
    ASSERT_TRUE(QFile::remove(QDir(zq::PictureFolderOf(folder.path())).filePath(QStringLiteral("vx1.svg"))));
    EXPECT_TRUE(library.Load(QStringLiteral("vx1.jpg")).isNull());

    // A spoilt file: empty as well.
    QFile spoilt(QDir(zq::PictureFolderOf(folder.path())).filePath(QStringLiteral("WP.svg")));
    ASSERT_TRUE(spoilt.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Truncated SVG text replaces the drawing, so the file exists but cannot be read.
    spoilt.write("<svg this is not");
    spoilt.close();
    EXPECT_TRUE(library.Load(QStringLiteral("WP.jpg")).isNull());
    // An unreadable drawing also has no printed size.
    EXPECT_TRUE(library.PrintedSizeMM(QStringLiteral("WP.jpg")).isEmpty());

    // No picture folder at all.
    const PictureLibrary nowhere(folder.path() + QStringLiteral("/missing"));
    EXPECT_TRUE(nowhere.Load(QStringLiteral("Zelvane")).isNull());
}

// A bitmap with a new key is written into the picture folder; asking for it under a ".jpg" name
// loads the PNG at its own 30 by 20 size.
TEST(PictureLibrary, ABitmapServesWhenThereIsNoDrawing)
{
    ProgramFolderCopy folder;
    ASSERT_TRUE(folder.isValid());
    const QDir pictures(zq::PictureFolderOf(folder.path()));
    QImage image(30, 20, QImage::Format_RGB32);
    // A uniform fill is enough here, because this test checks only that the picture is found and
    // its size.
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(pictures.filePath(QStringLiteral("WRV-9.png"))));
    const PictureLibrary library(folder.path());
    const QPixmap loaded = library.Load(QStringLiteral("WRV-9.jpg"));
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(loaded.size(), QSize(30, 20));
}

TEST(PictureLibrary, LoadToASizeKeepsTheAspectRatio)
{
    ProgramFolderCopy folder;
    ASSERT_TRUE(folder.isValid());
    const PictureLibrary library(folder.path());
    const QPixmap natural = library.Load(QStringLiteral("Splash"));
    ASSERT_FALSE(natural.isNull());
    // Half the natural size is met exactly, because both sides shrink by the same factor.
    const QPixmap half = library.Load(QStringLiteral("Splash"), natural.size() / 2);
    EXPECT_EQ(half.size(), natural.size() / 2);
    // The wide logo fills the 200 pixel width, and its height stays well under the box height, so
    // it is not stretched to a square.
    const QPixmap boxed = library.Load(QStringLiteral("Logo Ormath"), QSize(200, 200));
    EXPECT_EQ(boxed.width(), 200);
    EXPECT_LT(boxed.height(), 60);
}

// Logos carry a printed size in millimetres; other pictures and unknown names give an empty size.
TEST(PictureLibrary, LogosHaveAPrintedSizeInMillimetres)
{
    ProgramFolderCopy folder;
    ASSERT_TRUE(folder.isValid());
    const PictureLibrary library(folder.path());
    EXPECT_EQ(library.PrintedSizeMM(QStringLiteral("Logo Zelvane")), QSizeF(61.0, 26.0));
    EXPECT_EQ(library.PrintedSizeMM(QStringLiteral("Logo Ormath")), QSizeF(61.0, 11.0));
    // Screen pictures carry pixel sizes and no printed size.
    EXPECT_TRUE(library.PrintedSizeMM(QStringLiteral("Splash")).isEmpty());
    EXPECT_TRUE(library.PrintedSizeMM(QStringLiteral("No Such Logo")).isEmpty());
}

// Each icon yields pixmaps of exactly 16 by 16 and 32 by 32, the sizes used in the tree and on the
// buttons.
TEST(PictureLibrary, IconsAreDrawnAtTreeAndButtonSizes)
{
    ProgramFolderCopy folder;
    ASSERT_TRUE(folder.isValid());
    const PictureLibrary library(folder.path());
    for (const char* name : {"Zelvane", "CabOpen", "Text", "Save", "ZQCNCGen"}) {
        const QIcon icon = library.LoadIcon(QString::fromUtf8(name));
        ASSERT_FALSE(icon.isNull()) << name;
        EXPECT_EQ(icon.pixmap(16, 16).size(), QSize(16, 16)) << name;
        EXPECT_EQ(icon.pixmap(32, 32).size(), QSize(32, 32)) << name;
    }
}

TEST(PictureLibrary, TheDefaultFolderCanBeSetAndReset)
{
    ProgramFolderCopy folder;
    ASSERT_TRUE(folder.isValid());
    // Sets the global folder that the free functions `LoadPicture` and `PicturePrintedSizeMM` read
    // from.
    zq::SetResourceFolder(folder.path());
    EXPECT_FALSE(zq::LoadPicture(QStringLiteral("Methods-EL Climb.wmf")).isNull());
    EXPECT_EQ(zq::PicturePrintedSizeMM(QStringLiteral("Logo Ormath")), QSizeF(61.0, 11.0));
    // An empty path resets the global folder to its default, which is not the copy, so later tests
    // do not see the temporary folder.
    zq::SetResourceFolder(QString());
    EXPECT_NE(zq::ResourceFolder(), folder.path());
}

} // namespace
