#pragma once

#include "engine/core/Singleton.h"

namespace tessaroune {

class dialogListener {
public:
    virtual void onClickYes() = 0;
    virtual void onClickNo() = 0;

protected:
    ~dialogListener() = default;
};

/// Relays a dialog's yes or no to the one screen that has registered.
class dialogManager : public engine::Singleton<dialogManager> {
public:
    /// The listener is borrowed; null takes it off.
    void setdialogListener(dialogListener* listener) { listener_ = listener; }

    void onClickYes() const {
        if (listener_) listener_->onClickYes();
    }

    void onClickNo() const {
        if (listener_) listener_->onClickNo();
    }

private:
    dialogListener* listener_ = nullptr;
};

}  // namespace tessaroune
