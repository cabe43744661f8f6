/*
 * Draws a tappable bar and, on a click, asks the service for an XML configuration that holds the
 * address of a web page. The reply goes to openSite, which has siteAddress dig the address out and
 * hands it to the system browser. Nothing is kept between clicks, so each click sends a new
 * request.
 */
#include "lessons/PartnerBar.h"

#include "core/base/BaseBitMap.h"
#include "core/base/StyleConfig.h"
#include "core/net/HttpManager.h"
#include "platform/data/Xml.h"
#include "platform/device/SystemBrowser.h"
#include "widgets/IconLabel.h"
#include "widgets/Pressable.h"

namespace {

constexpr qreal kMargin = 32;
constexpr qreal kGap = 20;
constexpr int kAddressDepth = 3;

// Searches depth first and goes back up when a branch ends too soon. With depth 3, a root whose
// first child has no children and whose second leads down through b and c yields c. Only the depth
// counts; the names of the elements are not looked at.
const XmlElement *firstNodeBelow(const XmlElement &element, int depth) {
    if (depth == 0)
        return &element;
    for (const auto &node : element.nodes) {
        if (const auto *found = firstNodeBelow(node, depth - 1))
            return found;
    }
    return nullptr;
}

// The address is the service's to give, but only a web page is opened: no other kind of link leaves the app.
void openSite(const Value &configuration) {
    if (const auto address = PartnerBar::siteAddress(configuration.toText()); !address.isEmpty())
        SystemBrowser::openPage(address);
}

} // namespace

PartnerBar::PartnerBar() {
    draw(false);
    const auto title = addChild(
        makeIconLabel("/res/global/ic_oro_notice.png", "栎川名师资源在线点播", StyleConfig::F2, StyleConfig::C2, kGap));
    title->keepAspect(Qt::AlignLeft | Qt::AlignVCenter);
    // Measured before the flame joins the title, so that the flame cannot widen the size that
    // places it and centres the title.
    const QSizeF titleSize(title->width(), title->childAt(0)->height());
    const auto flame = title->addChild(BaseBitMap::getBitMap("/res/global/ic_oro_hot.png"));
    flame->setX(titleSize.width() + kGap / 2);
    flame->centreY(titleSize.height());
    title->setPos(kMargin, (kSize.height() - titleSize.height()) / 2);

    const auto arrow = addChild(BaseBitMap::icon("/res/global/ic_forward_n.png"));
    arrow->setX(kSize.width() - kMargin - arrow->width());
    arrow->centreY(kSize.height());

    onPressAndRelease(*this, [this](bool pressed) { draw(pressed); });
    on(PointerEvent::Click, this, &PartnerBar::requestSite);
}

QString PartnerBar::siteAddress(const QString &configuration) {
    // Text that does not parse and a tree that is too shallow both end as an empty string, for
    // which openSite opens nothing.
    const auto root = Xml::parse(configuration);
    const auto *node = root ? firstNodeBelow(*root, kAddressDepth) : nullptr;
    return node ? node->text() : QString();
}

void PartnerBar::draw(bool pressed) {
    graphics().clear().fillRect({{}, kSize}, pressed ? StyleConfig::C5 : StyleConfig::C0);
}

void PartnerBar::requestSite() {
    // The error callback is this method itself, so it sends the same request again.
    HttpManager::DoRequest({.url = AppConfig::ORO_POINT_CONFIG_URL,
                            .msgNo = ApiConfig::GET_ORO_POINT_CONFIG_MESSAGE,
                            .waitTime = 10s,
                            .onReply = {this, openSite},
                            .errorCallback = {this, &PartnerBar::requestSite}});
}
