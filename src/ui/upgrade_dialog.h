#pragma once

#include "ui/form_base.h"

#include <QRect>

#include <functional>
#include <vector>

// The information screen about the maker's paid product family: one picture with clickable areas that
// open the product's pages (its games, card sets, card backs, backgrounds, and its overview).
class TfrmUpgrade : public C_TAdvancedForm {
public:
    explicit TfrmUpgrade(QWidget* owner = nullptr);

    struct TArea {
        const char* Name;
        QRect Place;
        const char* Caption;
        std::function<void()> Click;
    };
    // The clickable areas in the picture's coordinates.
    const std::vector<TArea>& Areas() const { return mAreas; }

protected:
    void done(int result) override;

private:
    std::vector<TArea> mAreas;
};

// Shows the information screen modally, owned by `owner`.
void fnShowUpgradeInfo(QWidget* owner);
