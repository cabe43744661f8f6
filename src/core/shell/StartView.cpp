#include "core/shell/StartView.h"

#include "core/base/AppConfig.h"
#include "core/base/BitMapDataManager.h"
#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/base/qorin.h"
#include "core/shell/GuideWindow.h"
#include "core/shell/ViewManager.h"
#include "platform/device/Resources.h"
#include "platform/display/Picture.h"
#include "platform/events/Timer.h"
#include "platform/media/Images.h"
#include "widgets/BaseText.h"

#include <cmath>

using qorin::AppHeight, qorin::AppWidth;

namespace {

constexpr auto kLeastSplashTime = 3000ms;
constexpr QRectF kLogoBand{0, 660, AppWidth, 180};
constexpr qreal kCompanyBottom = AppHeight - 120;

// The splash pictures, and the owner of the loading that they hide.
class Splash final : public Node {
public:
    Splash() {
        // Decoded at the screen's size rather than the design's, it costs the first frame a fraction on a small screen.
        const qreal pixelsPerUnit = std::max(qorin::ScaleX, qorin::ScaleY);
        const QSize screen(int(std::ceil(AppWidth * pixelsPerUnit)), int(std::ceil(AppHeight * pixelsPerUnit)));
        addPicture("/res/splash/background.jpg", screen)->setSize(AppWidth, AppHeight);
        // Counter-scaled as they are added, and placed by the size at which they are drawn.
        Comm::scaleToSmallSize(addPicture("/res/splash/logo.png"))->centreIn(kLogoBand);
        const auto company = Comm::scaleToSmallSize(addPicture("/res/splash/company.png"));
        company->setName("company");
        company->setPos((AppWidth - company->width()) / 2, kCompanyBottom - company->height());
        if (AppConfig::isTestBuild()) {
            const auto label =
                make<BaseText>("测试版本:" + Comm::getAppVersion(), BaseText::kFit, StyleConfig::F3, StyleConfig::C2);
            label->_needAutoScaleToSmallSize = false;
            addChild(Comm::scaleToSmallSize(label))->setPos(AppWidth - label->width(), AppHeight - label->height());
        }
    }

    void load() {
        BitMapDataManager::Dis.once(BitMapDataManager::COMPLATE, this, LanguageManager::Init);
        LanguageManager::Dis.once(LanguageManager::COMPLATE, this, [this] {
            loadFonts();
            Timer::after(std::max(_start + kLeastSplashTime - Clock::now(), 0ms), this, &Splash::handOver);
        });
        BitMapDataManager::Init(GuideWindow::isDue() ? GuideWindow::pictures() : QStringList());
    }

private:
    Ref<Picture> addPicture(const QString &path, QSize fitInto = {}) {
        return add<Picture>(Images::decode(Resources::read(path).value_or(""), fitInto));
    }

    // The first text laid out loads the system's font database, which took a good part of the login screen's build.
    // One unseen label gets that over with while the splash stands still anyway.
    static void loadFonts() { std::ignore = make<BaseText>("课程", BaseText::kFit, StyleConfig::F3); }

    void handOver() {
        removeFromParent();
        ViewManager::SwapView("LoginView");
    }

    Duration _start = Clock::now();
};

} // namespace

void StartView::init() {
    View::init();
    const auto splash = qorin::PopSp->add<Splash>();
    complate();
    splash->load();
}
