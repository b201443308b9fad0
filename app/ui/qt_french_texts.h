#pragma once
// Qt's own texts (message-box buttons, file dialogs, menus of edit fields) in French, from the Qt
// translations installed with the system.
class QCoreApplication;
class QTranslator;

namespace velmo {

// Installs Qt's French translation into the application and returns it (owned by the application),
// or nullptr when the system has none.
QTranslator* InstallQtFrenchTexts(QCoreApplication& app);

} // namespace velmo
