#pragma once
// Every key of the settings file, with the value its reading gives when the file holds none. The
// keys of the parameters page are also the names of their controls: the page stores a control's
// value under its name.
#include "app/ini.h"

#include <QString>

namespace velmo {

struct TBoolSetting {
    const char* Key;
    bool Default;
};

struct TIntSetting {
    const char* Key;
    int Default;
};

struct TTextSetting {
    const char* Key;
    const char* Default;
};

// A key whose reader gives its own default (the window's current bounds, the built-in key).
struct TSettingKey {
    const char* Key;
};

namespace Setting {

// The window, written when it closes.
inline constexpr TBoolSetting Maximized{"Maximized", false};
inline constexpr TSettingKey Left{"Left"};
inline constexpr TSettingKey Top{"Top"};
inline constexpr TSettingKey Width{"Width"};
inline constexpr TSettingKey Height{"Height"};
// The tab shown: the Tag of its button, read as text.
inline constexpr TTextSetting Page{"Page", "0"};

// The parameters page.
inline constexpr TTextSetting Ville{"Ville", "Paris (France)"};
inline constexpr TBoolSetting Dailing{"Dailing", false};
inline constexpr TBoolSetting CheckUTC{"CheckUTC", false};
inline constexpr TBoolSetting CloseToTray{"CloseToTray", true};
inline constexpr TIntSetting SNTPServer{"SNTPServer", 0};
inline constexpr TIntSetting SNTPPort{"SNTPPort", 123};
inline constexpr TTextSetting oOo{"oOo", ""};

// The online backup.
inline constexpr TBoolSetting UseFTP{"UseFTP", false};
inline constexpr TTextSetting URL{"URL", ""};
// Read as "/" by the FTP client when empty.
inline constexpr TTextSetting Folder{"Folder", ""};
inline constexpr TTextSetting Login{"Login", ""};
// The scrambled password, only when no secret store answers.
inline constexpr TTextSetting Password{"Password", ""};
// The server ("host:port", in lower case) for which the user allowed a plain login, the password
// sent in the clear, when it offers no TLS; empty when none is allowed.
inline constexpr TTextSetting FTPAllowPlain{"FTPAllowPlain", ""};
inline constexpr TTextSetting FTPCAFile{"FTPCAFile", ""};
// The key of the scrambled password; its reader gives the built-in one.
inline constexpr TSettingKey PasswordKey{"PasswordKey"};

// The agenda tab.
inline constexpr TIntSetting SchedulerStyle{"SchedulerStyle", 0};
inline constexpr TBoolSetting NativeStyle{"NativeStyle", false};
// The instant up to which the alarms were shown, ISO 8601.
inline constexpr TTextSetting AlarmsCoveredUntil{"AlarmsCoveredUntil", ""};
// The hash of the unread appointments last told about.
inline constexpr TTextSetting AgendaUnreadTold{"AgendaUnreadTold", ""};

} // namespace Setting

template <typename TSettingType>
QString KeyOf(const TSettingType& setting)
{
    return QString::fromLatin1(setting.Key);
}

inline bool Read(const TIni& ini, const TBoolSetting& setting) { return ini.GetB(KeyOf(setting), setting.Default); }
inline int Read(const TIni& ini, const TIntSetting& setting) { return ini.GetI(KeyOf(setting), setting.Default); }
inline QString Read(const TIni& ini, const TTextSetting& setting)
{
    return ini.GetS(KeyOf(setting), QString::fromLatin1(setting.Default));
}

inline void Write(TIni& ini, const TBoolSetting& setting, bool value) { ini.SetB(KeyOf(setting), value); }
inline void Write(TIni& ini, const TIntSetting& setting, int value) { ini.SetI(KeyOf(setting), value); }
inline void Write(TIni& ini, const TTextSetting& setting, const QString& value) { ini.SetS(KeyOf(setting), value); }

} // namespace velmo
