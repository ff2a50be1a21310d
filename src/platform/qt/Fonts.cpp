#include "platform/qt/Fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include "platform/qt/QtText.h"

namespace lumora {

namespace {

struct Substitute {
  const char* name;
  const char* family;
};

// The metric-compatible families that stand in for the classic fonts; each
// classic name may be served by the Liberation family or by its ChromeOS twin.
constexpr Substitute kSubstitutes[] = {
    {"Arial", "Liberation Sans"},
    {"Arial", "Arimo"},
    {"Helvetica", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Times New Roman", "Liberation Serif"},
    {"Times New Roman", "Tinos"},
    {"Times", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier New", "Cousine"},
};

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A family offered by several foundries is listed as "Name [Foundry]".
QString WithoutFoundry(const QString& family) {
  const qsizetype bracket = family.indexOf(QStringLiteral(" ["));
  return bracket < 0 ? family : family.left(bracket);
}

}  // namespace

int RegisterFontDirectory(const QString& dir) {
  const QStringList files =
      QDir(dir).entryList({"*.ttf", "*.otf", "*.ttc", "*.fon", "*.fnt"},
                          QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
  int taken = 0;
  for (const QString& file : files) {
    if (QFontDatabase::addApplicationFont(QDir(dir).filePath(file)) >= 0) ++taken;
  }
  return taken;
}

bool IsFontInstalled(const std::string& name) {
  const QString wanted = ToQ(name).trimmed();
  if (wanted.isEmpty()) return false;
  for (const QString& family : QFontDatabase::families()) {
    if (SameName(WithoutFoundry(family), wanted)) return true;
  }
  const QString used = FontFamilyFor(name);
  for (const Substitute& s : kSubstitutes) {
    if (SameName(wanted, QString::fromLatin1(s.name)) &&
        SameName(used, QString::fromLatin1(s.family)))
      return true;
  }
  return false;
}

QString FontFamilyFor(const std::string& name) {
  QFont font(ToQ(name).trimmed());
  return WithoutFoundry(QFontInfo(font).family());
}

}  // namespace lumora
