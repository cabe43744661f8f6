// The display and the shell: start, scrolling, rest and transitions.
#include "Figure.h"

#include "app/App.h"
#include "core/base/AppConfig.h"
#include "core/base/LanguageManager.h"
#include "platform/device/Storage.h"
#include "platform/display/Stage.h"
#include "widgets/BaseText.h"
#include "widgets/RecycledList.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPainter>
#include <QProcess>
#include <QTimer>

#include <ctime>

namespace {

// 14 rows of 200 are 2800 high, 880 more than the screen, so Scrolling can shift them by 800 and
// still fill it.
constexpr int kRows = 14;
constexpr qreal kRowHeight = 200;

// From starting the program until Qt logs that its window is being flushed.
double firstFrameOf(const QString &program, const QStringList &arguments) {
    Samples starts;
    // Starting a process varies from run to run, so the median of nine is given: index (450 + 99)
    // / 100 - 1 = 4, the fifth value.
    for (int run = 0; run < 9; ++run) {
        QProcess process;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_LOGGING_RULES", "qt.widgets.painting=true");
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        process.setProcessEnvironment(environment);
        // Waiting and reading below work on the current channel, and the log is sent to standard
        // error.
        process.setReadChannel(QProcess::StandardError);
        starts.values.push_back(timeOf([&] {
            process.start(QCoreApplication::applicationDirPath() + "/" + program, arguments);
            // The log is collected over all reads, so the word is found even when two reads split
            // it. The wait fails when the program ends or stays silent too long.
            for (QByteArray log; !log.contains("Flushing"); log += process.readAll()) {
                if (!process.waitForReadyRead())
                    qFatal("%s never painted.", qPrintable(program));
            }
        }));
        process.kill();
        // Waits for the program to be gone, so that it does not compete with the next start.
        process.waitForFinished();
    }
    return starts.percentile(50);
}

Ref<Node> rowsOfLabels() {
    auto rows = make<Node>();
    for (int row = 0; row < kRows; ++row) {
        const auto box = rows->addAt({0, row * kRowHeight});
        box->graphics().fillRect({0, 0, 1080, kRowHeight}, StyleConfig::C0).fillRect({0, 0, 1080, 2}, StyleConfig::C5);
        for (int label = 0; label < 6; ++label) {
            const int line = label / 2;
            box->addAt<BaseText>({40.0 + label % 2 * 520, 20.0 + line * 56}, QString("第%1讲 分数的加减法").arg(row),
                                 480, StyleConfig::F3, StyleConfig::C2);
        }
    }
    return rows;
}

class BusyView final : public View {
public:
    static constexpr auto ModName = "BusyView";

    explicit BusyView(Value param) : View(ModName, std::move(param)) {}

    void init() override {
        drawBackground();
        // Scrolling moves these rows as childAt(0), so a child placed before them would be moved
        // in their stead.
        addChild(rowsOfLabels());
        complate();
    }
};

class TitleRow final : public ListRow {
public:
    TitleRow()
        : ListRow({1080, kRowHeight}), _title(addAt<BaseText>({40, 70}, "", 1000, StyleConfig::F3, StyleConfig::C2)) {}

private:
    // Changes the label made in the constructor instead of adding one, so a row can show one
    // record after another.
    void showList() override { _title->setText(_data["title"].toText()); }

    Ref<BaseText> _title;
};

Value::Items titledRecords(int count) {
    Value::Items records;
    for (int number = 1; number <= count; ++number)
        records.push_back(Value::record({{"title", QString("第%1讲 分数的加减法").arg(number)}}));
    return records;
}

struct BusyRig : StudentRig {
    BusyRig() {
        app.useDevice(Device::Profile::Android, kFullHd);
        app.startEmpty();
        // The view is opened by name, here and in Transition, so it has to be registered first.
        ViewManager::registerViews<BusyView>();
        app.swapTo(BusyView::ModName);
    }
};

} // namespace

FIGURE(FirstFrame) {
    const double floor = firstFrameOf("bare-window", {});
    const double app = firstFrameOf("qorin", {"--screen", "540x960", "--data-dir", Storage::directory()});
    report("First frame of a bare Qt window (floor)", floor, "ms");
    report("First frame of the app", app, "ms");
    report("First frame, against the floor", app / floor, "times", 3);
}

FIGURE(Scrolling) {
    const BusyRig rig;
    QImage from(kFullHd, QImage::Format_RGB32);
    QImage to(kFullHd, QImage::Format_RGB32);
    from.fill(Qt::white);
    // The temporary painter ends within the step, so the copy is finished inside the timing. The
    // frame around it also runs the app's clock and events, as in the sample it is held against.
    const auto copies = measureFrames(600, [&](int) { QPainter(&to).drawImage(0, 0, from); });
    const auto rows = ViewManager::top()->childAt(0);
    // Swings between -800 and 0 at 11 pixels a frame: frame 0 gives -800, frame 72 gives -8, frame
    // 73 gives -3, and by frame 145 it is back at -795.
    const auto frames = measureFrames(600, [&](int frame) { rows->setY(-std::abs(frame * 11 % 1600 - 800)); });
    report("Copying a 1080 x 1920 frame, 99 of 100 (floor)", copies.percentile(99), "ms");
    report("Scrolling 14 rows of 6 labels, 99 of 100 frames", frames.percentile(99), "ms", 8);
}

// The two lengths take turns, so that a busy moment of the machine falls on both. Each is scrolled near its end.
FIGURE(ListLength) {
    const BusyRig rig;
    const auto list = ViewManager::top()->add<RecycledList>(
        ListOptions{.size = kFullHd, .makeRow = make<TitleRow>, .background = StyleConfig::C0});
    std::map<int, Samples> frames;
    for (int turn = 0; turn < 10; ++turn) {
        const int count = turn % 2 == 0 ? 20 : 10'000;
        list->setRecords(titledRecords(count));
        // Both lengths scroll over their last 20 records. The short list starts at 0, the long one
        // at 1,996,000. The last frame adds 1980, still short of the 2080 at which 20 rows reach
        // their end.
        frames[count] += measureFrames(100, [&](int frame) { list->scrollTo((count - 20) * kRowHeight + frame * 20); });
    }
    // Dividing the larger median by the smaller keeps the ratio at 1 or above, so a short list
    // that is oddly slow misses the goal too.
    const auto [cheaper, dearer] = std::minmax({frames[20].percentile(50), frames[10'000].percentile(50)});
    report("A frame of a list of 20 records (floor)", frames[20].percentile(50), "ms");
    report("A frame of a list of 10,000 records", frames[10'000].percentile(50), "ms");
    report("The dearer of the two against the cheaper", dearer / cheaper, "times", 1.25);
}

FIGURE(Transition) {
    const BusyRig rig;
    // A view opens on frame 0 of every 40 and closes on frame 20, which leaves 20 frames for each
    // transition. 1000 frames make 25 full rounds, so the stack ends as it began.
    const auto frames = measureFrames(1000, [](int frame) {
        if (frame % 40 == 0)
            ViewManager::AddView(BusyView::ModName);
        else if (frame % 40 == 20)
            ViewManager::removeView(ViewManager::top());
    });
    report("Screen transition, 99 of 100 frames", frames.percentile(99), "ms", 8);
}

FIGURE(Loading) {
    StudentRig rig;
    rig.app.useDevice(Device::Profile::Android, kFullHd);
    bool isLoaded = false;
    // Listens before loading starts, so that the event cannot be missed.
    LanguageManager::Dis.once(LanguageManager::COMPLATE, Owner::forever(), [&] { isLoaded = true; });
    Samples turns;
    const double time = timeOf([&] {
        AppConfig::load();
        App::start();
        turns = measureTurnsUntil([&] { return isLoaded; });
    });
    report("Pictures and texts loaded", time, "ms", 1000);
    report("Longest frame meanwhile", turns.percentile(100), "ms", 50);
}

// On the real clock, with the app's timers running.
FIGURE(AtRest) {
    // Declared first, so the service outlasts the rest of the figure; the app is pointed at it
    // before its configuration loads.
    const standin::Service service;
    pointAppAt(service);
    AppConfig::load();
    Device::configure(Device::Profile::Android, kFullHd);
    App::start();
    // A real event loop sleeps while nothing is due. Polling as the other measurements do would
    // use up the very processor time that is measured here.
    const auto wait = [](Duration time) {
        QEventLoop loop;
        QTimer::singleShot(time, &loop, &QEventLoop::quit);
        loop.exec();
    };
    wait(5s); // until the guide's first page
    const int paints = stage().paintCount();
    const auto processorTime = std::clock();
    wait(4s);
    report("At rest: repaints in 4 s", stage().paintCount() - paints, "", 0);
    // Seconds of processor time over the 4 s waited: 40 ms make 1 %. Any repaint at all misses the
    // goal of 0 above.
    report("At rest: share of a core", double(std::clock() - processorTime) / CLOCKS_PER_SEC / 4 * 100, "%", 1);
}
