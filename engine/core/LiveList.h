#pragma once
// Every live object of a class, in the order they were made: the class adds itself in its
// constructor and leaves in its destructor, so a pass over all of them needs no scene walk.
#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class LiveList {
public:
    static std::vector<T*>& All() {
        static std::vector<T*> all;
        return all;
    }
    static void Add(T* live) { All().push_back(live); }
    static void Remove(T* gone) { std::erase(All(), gone); }
};

}  // namespace engine
