#pragma once
// Makes file modes bind this test as they bind any user, root included,
// until destroyed: the capabilities that let root read a file of mode 200 or
// write into a read-only folder (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) leave
// the effective set of the calling thread, and of the threads it starts
// meanwhile. Whether a mode binds is then told by trying the access.
#include <QString>

namespace testsupport {

class FileModesBind {
public:
    FileModesBind();
    ~FileModesBind();
    FileModesBind(const FileModesBind&) = delete;
    FileModesBind& operator=(const FileModesBind&) = delete;

private:
    bool m_dropped = false;
    unsigned m_effective[2] = {0, 0};
};

// Whether this thread can open path for reading, or create a file in folder.
bool can_read(const QString& path);
bool can_create_in(const QString& folder);

}  // namespace testsupport
