#pragma once

#include <QDateTime>

#include <cstdint>

// The stamp of the game saved at exit, which tells whether that game may be resumed. Owned by the game
// object.
class C_TStat {
public:
    C_TStat();
    ~C_TStat();
    C_TStat(const C_TStat&) = delete;
    C_TStat& operator=(const C_TStat&) = delete;

    // Write mode stores the stamp of the current "Stat_e01.dat" in "stat_uni.dat" ([Stat_Version] V01);
    // check mode tells whether the stored stamp equals the file's. Both give true when there is no file.
    // The stamp is the file's modification minutes and seconds, its date and its size, scrambled.
    bool StampAutoSaveFile(bool write);

    // Stores the stamp of the "Stat_e01.dat" about to be written, with that modification time and size.
    // Stamping ahead of the write keeps the pair in step: until the new file replaces the old one in a
    // single rename there is no new file, and from then on its stamp is already there. True when the
    // stamp was stored.
    bool StampAutoSaveFileAhead(const QDateTime& modified, std::int64_t fileSize);
};
