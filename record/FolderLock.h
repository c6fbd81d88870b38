// The lock that lets running copies of the game share one record folder: every copy may read the
// record, and a copy may save one only while no other copy runs.
//
// It is a flock on the folder itself, not on the record file: saving replaces the file by a rename,
// which would leave a lock on the file behind on the old one. The kernel drops the lock when its
// holder dies, so a killed copy never blocks the next one, and no lock file is left behind.
#pragma once

#include <filesystem>
#include <functional>

namespace pellora {

class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Held() const { return descriptor >= 0; }

    // Opens `folder` and holds it shared for as long as this lock is held, waiting while another
    // copy is saving. When no other copy holds the folder at that moment, `whileAlone` runs first,
    // with the folder held exclusively. Does nothing when the lock is already held. Throws IoFailure:
    // 3 when the folder is missing or not a folder, or the code of the failed step.
    void Hold(const std::filesystem::path& folder, const std::function<void()>& whileAlone);

    // Holds the folder exclusively until the returned object goes, then shared again.
    class Exclusive {
    public:
        ~Exclusive();
        Exclusive(const Exclusive&) = delete;
        Exclusive& operator=(const Exclusive&) = delete;

    private:
        friend class FolderLock;
        explicit Exclusive(FolderLock* lock) : lock(lock) {}
        FolderLock* lock;
    };

    // Requires Held(). Throws IoFailure(32) at once when another copy holds the folder; this lock
    // stays held shared.
    [[nodiscard]] Exclusive TakeExclusive();

    // Lets the folder go. Nothing to do when it is not held. Throws IoFailure when closing the
    // folder fails; the lock is gone either way.
    void Release();

private:
    void holdShared();

    int descriptor = -1;
    std::filesystem::path folder;
    // Some file systems cannot lock (NFS without a lock manager, or NFS emulating flock with record
    // locks, where an exclusive one needs a descriptor open for writing, which a folder never is).
    // There the copies go unguarded; each save is still whole.
    bool lockable = true;
};

} // namespace pellora
