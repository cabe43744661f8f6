// Stands in for the camera and the photo library while it exists: each request is answered with `next`.
#pragma once

#include "platform/device/Photos.h"

class FakePhotos {
public:
    FakePhotos() {
        Photos::setTwin([this](Photos::Source source) {
            asked.push_back(source);
            return next;
        });
    }
    FakePhotos(const FakePhotos &) = delete;
    FakePhotos &operator=(const FakePhotos &) = delete;
    ~FakePhotos() { Photos::setTwin({}); }

    void willChoose(const QImage &picture) { next = {Photos::Outcome::Chosen, picture}; }
    void willCancel() { next = {Photos::Outcome::Cancelled}; }
    void willFail() { next = {Photos::Outcome::Failed}; }
    void willGiveNoPicture() { next = {Photos::Outcome::Undecodable}; }

    Photos::Result next{Photos::Outcome::Cancelled};
    std::vector<Photos::Source> asked;
};
