// Small owner of one Firebird interface pointer: releases it on every path unless the interface
// was handed back by a closing call (commit, close, detach, free), which releases it itself.
#pragma once

#include <utility>

namespace korv::data {

template <class T>
class FbRef {
public:
    FbRef() = default;
    explicit FbRef(T* p) : p_(p) {}
    ~FbRef() { reset(); }
    FbRef(const FbRef&) = delete;
    FbRef& operator=(const FbRef&) = delete;
    FbRef(FbRef&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    FbRef& operator=(FbRef&& o) noexcept
    {
        if (this != &o) {
            reset();
            p_ = std::exchange(o.p_, nullptr);
        }
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset(T* p = nullptr)
    {
        if (p_)
            p_->release();
        p_ = p;
    }
    // Forget the pointer after a call that released the interface itself.
    T* take() { return std::exchange(p_, nullptr); }

private:
    T* p_ = nullptr;
};

} // namespace korv::data
