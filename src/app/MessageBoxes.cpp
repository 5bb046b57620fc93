/*
 * Message boxes for the window. Each message is first written to standard error as one line, then
 * shown modally with German button labels. The fixed data-error box goes through the same path.
 */
#include "app/MessageBoxes.h"

#include <QAbstractButton>
#include <cstdio>

namespace quandril {

void LogMessage(const QString& text) {
    QString line = text;
    // "\r\n" is replaced first, so a Windows line break becomes one \n rather than two.
    line.replace("\r\n", "\\n").replace('\n', "\\n").replace('\r', "\\n");
    std::fprintf(stderr, "message: %s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

QMessageBox::StandardButton ShowMessageBox(QWidget* parent, const QString& text,
                                           const QString& caption, QMessageBox::Icon icon,
                                           QMessageBox::StandardButtons buttons,
                                           std::optional<QPoint> at) {
    LogMessage(text);
    QMessageBox box(icon, caption, text, buttons, parent);
    // Without German captions Qt would label the buttons in English.
    const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
        {QMessageBox::Yes, "Ja"},
        {QMessageBox::No, "Nein"},
        {QMessageBox::Cancel, "Abbrechen"},
        {QMessageBox::Ok, "OK"}};
    // Only buttons the box actually has are relabelled, since button() returns null for the
    // others.
    for (const auto& [button, label] : captions)
        if (QAbstractButton* b = box.button(button)) b->setText(label);
    if (at) {
        // The box is sized before it is moved, so it has its final size when its corner is put at
        // the given point.
        box.adjustSize();
        box.move(*at);
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void ShowDataError(QWidget* parent) {
    ShowMessageBox(parent, "Daten-Fehler", "Problem", QMessageBox::Critical);
}

} // namespace quandril
