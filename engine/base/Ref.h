#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// Reference-counted engine object. A new object has one reference; `autorelease` hands that
// reference to the pool, which drops it at the end of the frame, so an object made by a
// `create` factory lives on only if something (a parent node, a cache, an action) retains it.
class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned getReferenceCount() const { return _referenceCount; }

  protected:
    Ref() = default;

  private:
    unsigned _referenceCount = 1;
};

// Objects waiting for the end of the frame. Main thread only.
class AutoreleasePool {
  public:
    static AutoreleasePool& getInstance();
    void addObject(Ref* object);
    // Releases every object added so far (also those added while clearing, next round).
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return _objects.size(); }

  private:
    std::vector<Ref*> _objects;
    std::vector<Ref*> _draining;
};

// Holds one reference for as long as it lives.
template <class T>
class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(T* p) : _p(p) {  // NOLINT: implicit on purpose, like a raw pointer
        if (_p) _p->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o._p) {}
    RefPtr(RefPtr&& o) noexcept : _p(std::exchange(o._p, nullptr)) {}
    ~RefPtr() { reset(); }
    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(_p, o._p);
        return *this;
    }
    void reset() {
        if (_p) std::exchange(_p, nullptr)->release();
    }
    T* get() const { return _p; }
    T* operator->() const { return _p; }
    T& operator*() const { return *_p; }
    explicit operator bool() const { return _p != nullptr; }
    bool operator==(const T* p) const { return _p == p; }
    bool operator!=(const T* p) const { return _p != p; }

  private:
    T* _p = nullptr;
};

// Hands a new object to the pool: `return autoreleased(new Sprite());`.
template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

// The usual body of a `create` factory: construct, run `init` with the arguments, hand the
// object to the pool. Returns nullptr only when `init` fails.
template <class T, class Init>
T* makeAutoreleased(T* object, Init&& init) {
    if (!init(object)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
