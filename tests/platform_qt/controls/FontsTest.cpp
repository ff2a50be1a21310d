/*
 * Tests how classic font names map to installed substitutes, and the registering of a directory of
 * extra fonts; tests skip when the needed fonts are absent.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFontDatabase>

#include "platform/qt/Fonts.h"

namespace lumora {
namespace {

bool HasFamily(const QString& family) {
  // Family names are compared without case.
  return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

TEST(Fonts, ClassicNamesCountAsInstalledThroughTheirSubstitutes) {
  if (!HasFamily("Liberation Sans") || !HasFamily("Liberation Serif") ||
      !HasFamily("Liberation Mono"))
    GTEST_SKIP() << "fonts-liberation is not installed";
  for (const char* name :
       {"Arial", "ARIAL", "times new roman", "Courier New", "Liberation Sans", "liberation mono"}) {
    EXPECT_TRUE(IsFontInstalled(name)) << name;
  }
  // FontFamilyFor returns the substitute family for a classic name.
  EXPECT_EQ(FontFamilyFor("ARIAL"), "Liberation Sans");
}

TEST(Fonts, UnknownNamesAreNotInstalled) {
  // Unknown names and the empty name are not installed.
  for (const char* name : {"Quixotic Zebra Grotesk", "", "Wingdings 9"}) {
    EXPECT_FALSE(IsFontInstalled(name)) << name;
  }
}

TEST(Fonts, WineFontsAreRegistered) {
  if (!QDir(kWineFontDir).exists()) GTEST_SKIP() << "fonts-wine is not installed";
  // Registering the default directory adds at least one font, after which those names are
  // installed; a missing directory adds none.
  EXPECT_GT(RegisterFontDirectory(), 0);
  EXPECT_TRUE(IsFontInstalled("Wingdings"));
  EXPECT_TRUE(IsFontInstalled("MS Sans Serif"));
  EXPECT_EQ(RegisterFontDirectory(QDir::tempPath() + "/no-such-font-dir"), 0);
}

}  // namespace
}  // namespace lumora
