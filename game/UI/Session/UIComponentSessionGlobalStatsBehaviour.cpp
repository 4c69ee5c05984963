/*
 * Fills the four labels at Start from the summary that SessionSummary computes for the finished
 * session. Without a list of rounds it returns before any write, so the labels keep the text they
 * had.
 */
#include "game/UI/Session/UIComponentSessionGlobalStatsBehaviour.h"

#include "game/UI/Session/SessionSummary.h"
#include "game/UI/Text/UITextFormat.h"

namespace Quorvel::Game::Tessik::UI
{

void UIComponentSessionGlobalStatsBehaviour::Start()
{
    const auto* rounds = SessionSummary::FinishedSession();
    if (rounds == nullptr)
    {
        return;
    }
    const auto summary = SessionSummary::Of(*rounds);
    const auto write = [](const Runtime::Ref<Runtime::TextLabel>& _label, std::string _text)
    {
        // An unset label is skipped, so a panel may leave out one total and still show the others.
        if (_label)
        {
            _label->Text(std::move(_text));
        }
    };
    write(winsTextValue, std::to_string(summary.wins));
    write(lossesTextValue, std::to_string(summary.losses));
    write(averageGameTimeValue, UITextFormat::UpToTwoDecimals(summary.averageRoundTime));
    // Without a win there is no way it was won.
    write(mostWinTypeTextValue,
          summary.wins == 0 ? std::string("-") : std::string(UITextFormat::WinTypeName(summary.mostWinType)));
}

} // namespace Quorvel::Game::Tessik::UI
