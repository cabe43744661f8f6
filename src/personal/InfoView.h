// The me tab of a student: who is logged in, the coin balance, tiles that lead to the student's own lists with a badge
// for what is new, and the way to the personal data.
#pragma once

#include "personal/MeTab.h"

#include <array>

class BaseText;
class HeadPicture;
class InfoListBox;

class InfoView final : public MeTab {
public:
    static constexpr auto ModName = "InfoView";

    explicit InfoView(Value param) : MeTab(ModName, std::move(param)) {}

    void init() override;
    void entered() override;
    void destory() override;

private:
    enum Tile { Booked, Review, History, Teachers, Collection, Messages, TileCount };

    void addHeader();
    void addTiles();
    void openTile(Tile tile);

    void showAccount();
    void onAccountChange();
    void onScreenRemoved();
    void updateNewState();
    // Those that follow every screen that closes above the tab.
    void updateUnwatchedBadges();
    void getNewMessageNum();
    void onNewMessageNumBack(const Value &reply);

    void offerGuide();
    void showGuide();

    Ref<HeadPicture> _head;
    Ref<BaseText> _name;
    std::array<Ref<InfoListBox>, TileCount> _tiles;
    Ref<InfoItem> _setInfo;
    Ref<Node> _guide;
};
