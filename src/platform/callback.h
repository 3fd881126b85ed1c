#pragma once

#include <concepts>
#include <functional>
#include <utility>

namespace dunmarch {

/// How a window or dialog tells its owner that something happened. One that was never set does nothing.
template <class... Arguments>
class CallbackWith {
public:
    CallbackWith() = default;

    template <std::invocable<Arguments...> Function>
    requires(!std::same_as<Function, CallbackWith>) CallbackWith(Function function) : listener(std::move(function)) {}

    template <class Target, class Member>
    CallbackWith(Target* target, Member member) : listener(std::bind_front(member, target)) {}

    void invoke(Arguments... arguments) const {
        // Runs a copy, since a listener may replace this callback or destroy its holder.
        if (const auto current = listener) current(std::forward<Arguments>(arguments)...);
    }
    void operator()(Arguments... arguments) const { invoke(std::forward<Arguments>(arguments)...); }

    explicit operator bool() const { return static_cast<bool>(listener); }

private:
    std::function<void(Arguments...)> listener;
};

/// `view.clickListener = {this, &MainFrame::onMapClick};`, or a lambda.
using Callback = CallbackWith<>;

}  // namespace dunmarch
