#pragma once

namespace host {

/// Loads Qt's own Japanese texts (file dialogs, message box buttons, the
/// "already exists" question) into the application, as the rest of the
/// window speaks Japanese. False when the translation is not installed
/// (Debian: qt6-translations-l10n); Qt then speaks English.
bool LoadQtTranslations();

} // namespace host
