#pragma once
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <optional>

namespace quandril {

// Writes "message: TEXT" to standard error, line breaks as the two
// characters \n, so runs of the window can be checked from outside.
void LogMessage(const QString& text);

// Every message box of the window goes through here: it is logged, then shown
// modally, at the given screen position when one is given. Returns the
// button that was pressed.
QMessageBox::StandardButton ShowMessageBox(QWidget* parent, const QString& text,
                                           const QString& caption = "QUANDRIL",
                                           QMessageBox::Icon icon = QMessageBox::NoIcon,
                                           QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                           std::optional<QPoint> at = std::nullopt);

// The load and save failure box: "Problem" / "Daten-Fehler" with the error icon.
void ShowDataError(QWidget* parent);

} // namespace quandril
