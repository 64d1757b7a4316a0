#pragma once

namespace engine {

/// Destroys every singleton, the youngest first; the next `getInstance` starts afresh. This is what
/// ends a launch, and what lets a test start the game a second time in one process.
void destroySingletons();

namespace detail {
void atSingletonsEnd(void (*destroy)());
}

/// Base of a class with one process-wide instance, made on first use. Frame thread only.
/// A destructor may rely only on the singletons that its constructor asked for.
template <class T>
class Singleton {
public:
    static T& getInstance() {
        if (!instance_) {
            instance_ = new T();
            detail::atSingletonsEnd([] {
                delete instance_;
                instance_ = nullptr;
            });
        }
        return *instance_;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* instance_ = nullptr;
};

}  // namespace engine
