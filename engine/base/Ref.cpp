/*
 * Counts references and deletes an object when the last one is released. The pool keeps references
 * handed to it and releases them together when cleared.
 */
#include "engine/base/Ref.h"

#include <algorithm>

#include "engine/base/Macros.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    ENGINE_ASSERT(_referenceCount > 0, "retain on an object that is already destroyed");
    ++_referenceCount;
}

void Ref::release() {
    ENGINE_ASSERT(_referenceCount > 0, "release on an object that is already destroyed");
    // The object may be gone after this line, so nothing here may touch a member afterwards.
    if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

AutoreleasePool& AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::addObject(Ref* object) {
    // No retain: the pool takes over the caller's reference, so an object added twice is released
    // twice.
    _objects.push_back(object);
}

void AutoreleasePool::clear() {
    // Destructors run by the loop may autorelease more objects; these go into the emptied list
    // instead of the one being walked.
    _draining.swap(_objects);
    for (Ref* object : _draining)
        object->release();
    _draining.clear();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

}  // namespace engine
