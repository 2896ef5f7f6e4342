#include "catalogue_compiler/catalogue_resolver.h"

#include "catalogue_compiler/source_text.h"

#include <algorithm>
#include <map>

namespace {

using TNameIndex = std::map<std::string, const TCatalogueEntry*>;

std::string entryMessage(const TCatalogueEntry& entry, const std::string& problem)
{
    return entry.Origin + ": " + fnDescribeEntry(entry.IsTemplate, entry.Name) + ": " + problem;
}

// Every entry by its name without regard to case; a second entry of a name is a fault.
TNameIndex indexByName(const std::vector<TCatalogueEntry>& entries, std::vector<std::string>& errors)
{
    TNameIndex index;
    for (const auto& entry : entries) {
        const auto [found, added] = index.emplace(fnFoldCase(entry.Name), &entry);
        if (!added) {
            errors.push_back(entryMessage(entry,
                "the name is already used by the "
                    + fnDescribeEntry(found->second->IsTemplate, found->second->Name) + " at "
                    + found->second->Origin));
        }
    }
    return index;
}

// The game's entry and its bases, the farthest base first; empty when a base is missing or the bases
// form a cycle.
std::vector<const TCatalogueEntry*> baseChain(
    const TCatalogueEntry& game, const TNameIndex& index, std::vector<std::string>& errors)
{
    std::vector<const TCatalogueEntry*> chain {&game};
    while (!chain.back()->Base.empty()) {
        const TCatalogueEntry& current = *chain.back();
        const auto found = index.find(fnFoldCase(current.Base));
        if (found == index.end()) {
            errors.push_back(entryMessage(current, "the base entry \"" + current.Base + "\" does not exist"));
            return {};
        }
        if (std::find(chain.begin(), chain.end(), found->second) != chain.end()) {
            std::string cycle;
            for (const TCatalogueEntry* entry : chain)
                cycle += "\"" + entry->Name + "\" -> ";
            errors.push_back(
                entryMessage(game, "its bases form a cycle: " + cycle + "\"" + found->second->Name + "\""));
            return {};
        }
        chain.push_back(found->second);
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// The settings that hold for the game: of every parameter, the one of the nearest entry of the chain,
// in dictionary order.
std::vector<const TParameterSetting*> effectiveSettings(const std::vector<const TCatalogueEntry*>& chain)
{
    std::map<const TParameterInfo*, const TParameterSetting*> nearest;
    for (const TCatalogueEntry* entry : chain) {
        for (const auto& setting : entry->Settings)
            nearest[setting.Parameter] = &setting;
    }
    std::vector<const TParameterSetting*> settings;
    for (const auto& [parameter, setting] : nearest)
        settings.push_back(setting);
    std::sort(settings.begin(), settings.end(),
        [](const auto* a, const auto* b) { return a->Parameter->FirstRow < b->Parameter->FirstRow; });
    return settings;
}

// Applies the settings: single rows first, then the per-pile blocks. False on a fault.
bool applySettings(const std::vector<const TParameterSetting*>& settings, TCatalogueGame& game,
    std::vector<std::string>& errors)
{
    bool gameIdSet = false;
    for (const TParameterSetting* setting : settings) {
        if (setting->Parameter->Group != TParameterGroup::None)
            continue;
        game.Rows[static_cast<std::size_t>(setting->Parameter->FirstRow)] = setting->Values.front();
        gameIdSet = gameIdSet || setting->Parameter->FirstRow == Rule::GameId;
    }
    if (!gameIdSet)
        game.Rows[Rule::GameId] = game.Id;

    bool ok = true;
    for (const TParameterSetting* setting : settings) {
        const TPileGroupInfo* group = fnPileGroupInfo(setting->Parameter->Group);
        if (group == nullptr)
            continue;
        // A count outside the group's range is reported by the validation; here it only must not lead
        // outside the block.
        const int piles = std::clamp(
            game.Rows[static_cast<std::size_t>(group->CountRow)], 0, setting->Parameter->RowCount);
        const auto pileCount = static_cast<std::size_t>(piles);
        if (!setting->ForAllPiles && setting->Values.size() != pileCount) {
            errors.push_back(setting->Origin + ": " + fnDescribeEntry(false, game.Name) + ": \""
                + setting->Parameter->Name + "\" gives " + std::to_string(setting->Values.size())
                + " values, but the game has " + std::to_string(piles) + " " + std::string(group->Word)
                + " piles");
            ok = false;
            continue;
        }
        for (std::size_t pile = 0; pile < pileCount; ++pile) {
            const int value = setting->ForAllPiles ? setting->Values.front() : setting->Values[pile];
            game.Rows[static_cast<std::size_t>(setting->Parameter->FirstRow) + pile] = value;
        }
    }
    return ok;
}

void applyHints(const std::vector<const TCatalogueEntry*>& chain, TCatalogueGame& game)
{
    for (const TCatalogueEntry* entry : chain) {
        for (const auto& [key, value] : entry->Hints) {
            // A structured binding is captured through a name of its own (clang does not capture it).
            const auto found = std::find_if(game.Hints.begin(), game.Hints.end(),
                [&hintKey = key](const auto& hint) { return hint.first == hintKey; });
            if (found != game.Hints.end())
                found->second = value;
            else
                game.Hints.emplace_back(key, value);
        }
    }
}

} // namespace

std::vector<TCatalogueGame> fnResolveCatalogue(
    const std::vector<TCatalogueEntry>& entries, std::vector<std::string>& errors)
{
    const TNameIndex index = indexByName(entries, errors);
    std::vector<TCatalogueGame> games;
    for (const auto& entry : entries) {
        if (entry.IsTemplate)
            continue;
        const std::vector<const TCatalogueEntry*> chain = baseChain(entry, index, errors);
        if (chain.empty())
            continue;
        TCatalogueGame game;
        game.Name = entry.Name;
        game.Origin = entry.Origin;
        game.IsNew = entry.IsNew;
        game.ChooserGroups = entry.ChooserGroups;
        game.Rules = entry.Rules;
        // Type and screen width come from the nearest entry of the chain that gives them.
        for (const TCatalogueEntry* link : chain) {
            if (link->TypeCode)
                game.TypeCode = *link->TypeCode;
            if (link->NeedsWideScreen)
                game.NeedsWideScreen = *link->NeedsWideScreen;
        }
        const bool hasType = std::any_of(
            chain.begin(), chain.end(), [](const auto* link) { return link->TypeCode.has_value(); });
        if (!entry.Id || !hasType) {
            errors.push_back(
                entryMessage(entry, !entry.Id ? "a game needs an \"id\"" : "a game needs a \"type\""));
            continue;
        }
        game.Id = *entry.Id;
        if (!applySettings(effectiveSettings(chain), game, errors))
            continue;
        applyHints(chain, game);
        games.push_back(std::move(game));
    }
    return games;
}
