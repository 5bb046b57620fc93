#pragma once
#include <QString>

namespace quandril {

// The symbol font of graphics texts (TXN(MS_LineDraw)), carried with the
// program: written to DATASYS/linedraw.ttf and added to the program's fonts
// for as long as this object lives. Failures are silent: texts then use an
// installed font.
class SymbolFontInstaller {
public:
    explicit SymbolFontInstaller(const QString& dataSysFolder);
    ~SymbolFontInstaller();
    SymbolFontInstaller(const SymbolFontInstaller&) = delete;
    SymbolFontInstaller& operator=(const SymbolFontInstaller&) = delete;

    // The font's family, empty when it could not be added.
    QString family() const { return family_; }

private:
    int fontId_ = -1;
    QString family_;
};

} // namespace quandril
