/*
 * Shows messages the player can silence. Information boxes and the question follow the same path:
 * read the stored choice, return early on "N", otherwise show a request and write "N" back if the
 * check box was ticked. They share one installed presenter, but only the question passes its
 * answer on to the caller. Placeholder expansion stands apart and edits its argument in place.
 */
#include "model/advice.h"

#include "foundation/app_config.h"
#include "foundation/ini_file.h"
#include "foundation/text_routines.h"
#include "platform/message_box.h"
#include "platform/one_based.h"

#include <array>
#include <utility>

namespace {

TAdvicePresenter gPresenter = nullptr;

// Without the window's dialogs the box is an ordinary message box and the check box is never ticked.
TAdviceAnswer presentAdvice(const TAdviceRequest& request)
{
    if (gPresenter != nullptr)
        return gPresenter(request);
    // LayoutMode is dropped here; forms 1 and 2 get a single OK button.
    TMessageRequest box;
    box.Caption = request.Caption;
    box.Text = request.Text;
    box.Buttons = request.Form == 3 ? TMessageButtons::YesNo : TMessageButtons::Ok;
    box.Kind = request.Form == 3 ? TMessageKind::Confirmation : TMessageKind::Information;
    const TMessageResult result = fnShowMessageBox(box);
    // Any result other than Yes or OK counts as No.
    return {result == TMessageResult::Yes || result == TMessageResult::Ok, false};
}

void showSilenceable(int form, const std::string& text, std::string_view key)
{
    C_TIni ini = fnSettingsFile();
    if (ini.ReadString(kShowMessagesSection, key, "Y") == "N")
        return;
    const TAdviceAnswer answer = presentAdvice({form, "", text, 0});
    if (answer.DontShowAgain)
        ini.WriteString(kShowMessagesSection, key, "N");
}

} // namespace

void fnSetAdvicePresenter(TAdvicePresenter presenter)
{
    gPresenter = presenter;
}

void fnShowAdvice(const std::string& text, std::string_view key)
{
    showSilenceable(1, text, key);
}

void fnShowAdvice2(const std::string& text, std::string_view key)
{
    showSilenceable(2, text, key);
}

bool fnShowAdviceOKCancel(const std::string& caption, const std::string& text, const std::string& iniPath,
    bool& answered, int layoutMode, std::string_view key, std::string_view section)
{
    answered = false;
    C_TIni ini(iniPath);
    // Silenced counts as consent: the caller gets true while `answered` stays false, which tells
    // it apart from a real Yes.
    if (ini.ReadString(section, key, "Y") == "N")
        return true;
    const TAdviceAnswer answer = presentAdvice({3, caption, text, layoutMode});
    if (answer.DontShowAgain)
        ini.WriteString(section, key, "N");
    answered = answer.Yes;
    return answer.Yes;
}

void fnExpandProgramPlaceholders(std::string& text)
{
    static constexpr std::array<std::pair<const char*, const char*>, 5> kPlaceholders = {{
        {"[Program]", "Kestrow Card Games 2010"},
        {"[Program_sw]", "Kestrow Card Games 2010"},
        {"[Program_qel]", "Orvella"},
        {"[GameNum_sw]", "500"},
        {"[GameNum_fw]", "11"},
    }};
    for (const auto& [placeholder, value] : kPlaceholders) {
        // Positions count from 1, so 0 means absent. The closing bracket keeps "[Program]" from
        // matching inside "[Program_sw]".
        const int at = Pos(placeholder, text);
        if (at > 0)
            text = fnReplaceAt(text, at, static_cast<int>(std::string_view(placeholder).size()), value);
    }
}
