/*
 * Looks up pile groups in kPileGroups, by exact dictionary word or by enum value, returning a
 * pointer into that constant table or nullptr, and builds the entry label that messages share.
 */
#include "catalogue_compiler/catalogue_model.h"

const TPileGroupInfo* fnFindPileGroup(std::string_view word)
{
    for (const auto& info : kPileGroups) {
        if (info.Word == word)
            return &info;
    }
    return nullptr;
}

const TPileGroupInfo* fnPileGroupInfo(TParameterGroup group)
{
    for (const auto& info : kPileGroups) {
        if (info.Group == group)
            return &info;
    }
    return nullptr;
}

std::string fnDescribeEntry(bool isTemplate, std::string_view name)
{
    return std::string(isTemplate ? "template \"" : "game \"") + std::string(name) + "\"";
}
