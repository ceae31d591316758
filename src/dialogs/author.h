// The author's identity shown in the about box: name, mail and web
// addresses and the nickname of the web link's hint. The project's own
// neutral identity, kept in this one place.
#pragma once

namespace trelvino::dialogs::author {

inline constexpr const char* name = "Trelvino-Team";
inline constexpr const char* mailAddress = "trelvino@example.org";
// Short enough to stand on one line of the about box's link label.
inline constexpr const char* webAddress = "https://trelvino.example";
inline constexpr const char* nickname = "Trelvino";
inline constexpr const char* rightsNotice = "© 2026";

} // namespace trelvino::dialogs::author
