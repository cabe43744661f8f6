// The rings that show a student's wait for content packages: `OnceLoadingBar` for one download, `LoadingBar` for two
// in a row. Both are 300 × 400.
#pragma once

#include "widgets/BaseText.h"

class ProgressRing : public Node {
public:
    // Shows 0%; `setData` then fills the ring, or its first part. A size that is unknown or not positive shows nothing.
    void reset() { setData(0, 0); }
    void setData(double now, double max) { show(0, now, max); }

    // Resets the ring and fills it from the dispatcher's "progress" events, {now, max}, until `stopFollowing` or the
    // ring's end. The dispatcher must outlive the ring.
    void follow(EventDispatcher &source) { followPart(source, 0); }
    void stopFollowing();

protected:
    explicit ProgressRing(int parts);

    void show(int part, double now, double max);
    void followPart(EventDispatcher &source, int part);

private:
    int _parts;
    Ref<Node> _sector;
    Ref<BaseText> _percent;
    EventDispatcher *_source = nullptr;
};

class OnceLoadingBar final : public ProgressRing {
public:
    OnceLoadingBar() : ProgressRing(1) {}
};

class LoadingBar final : public ProgressRing {
public:
    LoadingBar() : ProgressRing(2) {}

    // The same for the second download, from 50% on.
    void reset2() { setData2(0, 0); }
    void setData2(double now, double max) { show(1, now, max); }
    void follow2(EventDispatcher &source) { followPart(source, 1); }
};
