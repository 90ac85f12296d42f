#pragma once
// Pictures of later play without playing there first: the live record is made that of a
// player who has reached an object (it and every object before it unlocked, it selected).
// Called after the scene is built and before its first frame, so the object is the first
// placed.
#include <string>

class StartObject {
public:
    // `number` counts from 1 in the design's object list. False with `error` set when it
    // names no object or there is no record; nothing changes then.
    static bool Reach(int number, std::string& error);
};
