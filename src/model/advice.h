#pragma once

#include <string>
#include <string_view>

// Messages the player may silence for good with "Don't show this message box again": the choice is kept
// in section [Show_Messages] of the settings file ("N" silences the key's message), or for the Yes/No
// question in the INI file, section and key its caller names. The boxes are shown through the advice
// presenter, which the window installs (its dialogs have the check box); without one the box goes through
// the ordinary message box and the check box counts as not ticked.

inline constexpr const char* kShowMessagesSection = "Show_Messages";

// What a shown advice box answered.
struct TAdviceAnswer {
    bool Yes = false; // the Yes/OK answer of a question
    bool DontShowAgain = false; // the check box was ticked
};
// The request: the form layout (1 or 2 for the information boxes, 3 for the Yes/No question), its caption
// (empty for the information boxes), the text, and the question's sizing mode.
struct TAdviceRequest {
    int Form = 1;
    std::string Caption;
    std::string Text;
    int LayoutMode = 0;
};
using TAdvicePresenter = TAdviceAnswer (*)(const TAdviceRequest& request);
// Installs a presenter; nullptr brings the default back.
void fnSetAdvicePresenter(TAdvicePresenter presenter);

// Information box under [Show_Messages] `key`, unless the key is "N".
void fnShowAdvice(const std::string& text, std::string_view key);
// The same with the second layout (icon on the left, buttons on a bottom panel).
void fnShowAdvice2(const std::string& text, std::string_view key);

// Yes/No question silenced by [section] key of the INI file `iniPath` (default "Y"): true when silenced
// or answered Yes; `answered` is true only when it was shown and answered Yes.
bool fnShowAdviceOKCancel(const std::string& caption, const std::string& text, const std::string& iniPath,
    bool& answered, int layoutMode, std::string_view key, std::string_view section);

// Replaces the first occurrence of each of "[Program]", "[Program_sw]", "[Program_qel]", "[GameNum_sw]"
// and "[GameNum_fw]", in that order.
void fnExpandProgramPlaceholders(std::string& text);
