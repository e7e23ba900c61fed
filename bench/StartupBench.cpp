// Starts two X11 programs over and over, alternating them, and measures for each start
//   - the time from just before fork() to the mapping of its first top-level window, and to
//     the first pixels drawn into it: the root window's SubstructureNotify reports the new
//     window and its mapping, a DAMAGE object on it reports the first drawing into it;
//   - the peak resident memory and the CPU time that wait4() reports once the window has been
//     asked to close with WM_DELETE_WINDOW, as a window manager would.
// Then prints the medians and the ratios first/second program. Needs DISPLAY (e.g. Xvfb) and
// no window manager, so top-level windows are children of the root window.
// With --via LAUNCHER, each program is started as `LAUNCHER PROGRAM`: Wine's loader, for
// example, runs a Windows exe in the very process started, so times and memory are the exe's.
// With --before COMMAND, the shell runs COMMAND before each start, outside the time: stopping
// Wine's server, for example, so that every start is a cold one.
//
// Usage: startup_bench [--runs N] [--warmup N] [--settle-ms N] [--show-output] [--via LAUNCHER]
//                      [--before COMMAND] FIRST SECOND

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tracecurrent {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Bounds the whole wait for one program to map and draw its window, not the wait for each event.
constexpr auto kFirstFrameTimeout = std::chrono::seconds(20);
// Can apply twice to one program: after the close request and again after SIGTERM, so a stubborn
// program may take 20 s before it is killed.
constexpr auto kExitTimeout = std::chrono::seconds(10);
// An arriving X event ends the wait early, so frame times are not rounded to 5 ms steps. Only the
// discovery of an exit is this coarse.
constexpr auto kPollInterval = milliseconds(5);

// ParseOptions only returns one of these with exactly two programs and at least one run, and the
// report's indexing and medians rely on that.
struct Options {
    int runs = 20;
    int warmups = 1;
    // The program is still running during this pause, so what it does then counts in its CPU time
    // and peak memory, but not in its map and frame times.
    int settleMs = 250;
    bool showOutput = false;
    std::string launcher;
    std::string before;
    std::vector<std::string> programs;
};

// Reap fills in the memory, CPU time and exit state, and StartOnce adds the two times afterwards.
struct Sample {
    double firstMapMs = 0;
    double firstFrameMs = 0;
    double peakRssMiB = 0;
    double cpuMs = 0; // user + system, start to exit
    bool cleanExit = false;
};

// Holds measured starts only, since Run drops the warm-ups before they get here.
struct ProgramResults {
    std::string path;
    std::vector<Sample> samples;
};

// Ends the whole benchmark: main catches the exception, prints the message and returns 1.
[[noreturn]] void Fail(const std::string& message) {
    throw std::runtime_error(message);
}

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// 1 s and 250000 µs give 1250.0 ms.
double MillisecondsOf(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_usec) / 1000.0;
}

// XCB hands over its replies and events in malloc()ed memory, which the caller frees.
struct FreeDeleter {
    void operator()(void* memory) const { std::free(memory); }
};
template <typename Reply> using XcbPtr = std::unique_ptr<Reply, FreeDeleter>;

// "/usr/bin/calc" gives "calc", and a path without a slash comes back unchanged.
std::string BaseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The X connection, the root window's structure events and the DAMAGE extension.
class Display {
public:
    Display() {
        int screenNumber = 0;
        connection_ = xcb_connect(nullptr, &screenNumber);
        // xcb_connect returns a connection object even when it fails, so the error has to be asked
        // for rather than tested as null.
        if (xcb_connection_has_error(connection_)) {
            Fail("cannot connect to the X display; is DISPLAY set?");
        }
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        // The setup lists the screens in order, and the iterator starts at screen 0. A DISPLAY
        // ending in ".1" therefore takes one step.
        for (int i = 0; i < screenNumber; ++i) {
            xcb_screen_next(&screens);
        }
        root_ = screens.data->root;

        // This reply belongs to XCB's own cache for the connection, so unlike the others it must
        // not go into an XcbPtr and be freed.
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present) {
            Fail("the X server has no DAMAGE extension");
        }
        // The server assigns each extension its first event number at run time, so the code of a
        // damage event is only known as an offset from it.
        damageNotify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        // The extension only works once the client has said which version it speaks.
        const XcbPtr<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
            connection_,
            xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION,
                                     XCB_DAMAGE_MINOR_VERSION),
            nullptr));

        wmProtocols_ = Atom("WM_PROTOCOLS");
        wmDeleteWindow_ = Atom("WM_DELETE_WINDOW");
        netWmPid_ = Atom("_NET_WM_PID");

        // Reports the creation and mapping of the root's direct children. It is selected once,
        // before any program starts, and holds for the life of the connection.
        const uint32_t eventMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &eventMask);
        xcb_flush(connection_);
    }

    ~Display() { xcb_disconnect(connection_); }

    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    xcb_window_t root() const { return root_; }
    uint8_t damageNotify() const { return damageNotify_; }

    // The next event or error, or none if nothing came within `wait`.
    XcbPtr<xcb_generic_event_t> nextEvent(Clock::duration wait) {
        // Look in XCB's own queue first: waiting for a reply, as ownerOf does, can already have
        // read events off the socket, and poll() would then sleep although one is ready.
        if (XcbPtr<xcb_generic_event_t> event = pollEvent()) {
            return event;
        }
        pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
        const auto waitMs = std::chrono::duration_cast<milliseconds>(wait).count();
        // A negative timeout would make poll() wait forever, so it is raised to 0.
        poll(&fd, 1, static_cast<int>(std::max<long long>(waitMs, 0)));
        if (xcb_connection_has_error(connection_)) {
            Fail("lost the connection to the X display");
        }
        // May still be empty after a wake-up, for example when poll() was interrupted by a signal.
        // Callers simply try again.
        return pollEvent();
    }

    // At this report level the server sends one event when the damaged region goes from empty to
    // non-empty. The region is never emptied here, so each window reports its first drawing and
    // then stays quiet.
    void watchDrawing(xcb_window_t window) {
        xcb_damage_create(connection_, xcb_generate_id(connection_), window,
                          XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(connection_);
    }

    // Relies on the program setting _NET_WM_PID on its window, as the common toolkits do. Costs a
    // round trip to the server.
    std::optional<pid_t> ownerOf(xcb_window_t window) {
        const XcbPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, netWmPid_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        // A window without the property still gets a reply, but with format 0 and no data. Only a
        // single 32-bit value is accepted.
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4) {
            return std::nullopt;
        }
        return static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(reply.get())));
    }

    // Only a request: the program is free to ignore it or to ask the user something first, which
    // is why Reap can fall back on signals.
    void askToClose(xcb_window_t window) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = wmProtocols_;
        message.data.data32[0] = wmDeleteWindow_;
        message.data.data32[1] = XCB_CURRENT_TIME;
        // With an empty event mask the server delivers the message to the client that created the
        // window, whatever events that client has selected.
        xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection_);
    }

    // Takes what has already arrived without waiting for more.
    void discardEvents() {
        while (pollEvent()) {
        }
    }

private:
    // Never blocks. The result is null when nothing is queued, and otherwise owns the event.
    XcbPtr<xcb_generic_event_t> pollEvent() {
        return XcbPtr<xcb_generic_event_t>(xcb_poll_for_event(connection_));
    }

    // The 0 asks the server to create the atom if it does not exist yet, so this also works on a
    // fresh server where no toolkit has used the name.
    xcb_atom_t Atom(const char* name) {
        const XcbPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr));
        if (!reply) {
            Fail(std::string("cannot intern atom ") + name);
        }
        return reply->atom;
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    uint8_t damageNotify_ = 0;
    xcb_atom_t wmProtocols_ = XCB_NONE;
    xcb_atom_t wmDeleteWindow_ = XCB_NONE;
    xcb_atom_t netWmPid_ = XCB_NONE;
};

// Returns the child's process ID without knowing whether the exec worked. The paths are used as
// given, with no search through PATH.
pid_t Launch(const std::string& program, const Options& options) {
    // Opened before the fork, so a failure is reported here rather than lost in the child.
    const int devNull = options.showOutput ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (!options.showOutput && devNull < 0) {
        Fail("cannot open /dev/null");
    }
    const pid_t pid = fork();
    if (pid == 0) {
        if (devNull >= 0) {
            // The copies made by dup2 do not inherit the close-on-exec flag, so they survive the
            // exec while devNull itself is closed by it.
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
        }
        if (options.launcher.empty()) {
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        } else {
            execl(options.launcher.c_str(), options.launcher.c_str(), program.c_str(),
                  static_cast<char*>(nullptr));
        }
        // Reached only if the exec failed. _exit skips the exit handlers and stdio buffers copied
        // from the parent, which would otherwise run or be written twice. WaitForFirstFrame then
        // notices the exit.
        _exit(127);
    }
    // The child has its own copy. Closing before the check for a failed fork covers that path too.
    if (devNull >= 0) {
        close(devNull);
    }
    if (pid < 0) {
        Fail("fork failed");
    }
    return pid;
}

// WNOWAIT leaves the dead process unreaped, so its ID cannot be reused and wait4 in Reap can still
// collect its usage. With WNOHANG, waitid also returns 0 while the process is running, and only
// si_pid, left at 0, tells the two apart.
bool HasExited(pid_t pid) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid;
}

// Carries no time for the first drawing; StartOnce reads the clock as soon as this is returned.
struct FirstFrame {
    xcb_window_t window = XCB_NONE;
    Clock::time_point mappedAt;
};

// Waits for the program's first top-level window to be mapped and drawn into.
std::optional<FirstFrame> WaitForFirstFrame(Display& display, pid_t pid) {
    const Clock::time_point deadline = Clock::now() + kFirstFrameTimeout;
    std::optional<FirstFrame> mapped;
    while (Clock::now() < deadline) {
        const XcbPtr<xcb_generic_event_t> event = display.nextEvent(kPollInterval);
        if (!event) {
            // Checked only when no event is waiting, so events that were sent before the program
            // died are handled first.
            if (HasExited(pid)) {
                return std::nullopt;
            }
            continue;
        }
        // The top bit only marks events sent by another client, so it is masked off. Errors have
        // type 0 and match no branch, such as one from watching a window that has already gone.
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Watch every new top-level before it can be mapped, so no drawing is missed.
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
            if (created->parent == display.root()) {
                display.watchDrawing(created->window);
            }
        } else if (type == XCB_MAP_NOTIFY && !mapped) {
            // Once a window has been accepted it stays the measured one, and later windows of the
            // same program do not replace it.
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
            // Windows of other processes are passed over, as are those naming no process, because
            // an empty optional never equals a pid. With a launcher, the program must therefore
            // run in the very process that was forked.
            if (map->event == display.root() && display.ownerOf(map->window) == pid) {
                mapped = FirstFrame{map->window, Clock::now()};
            }
        } else if (type == display.damageNotify() && mapped) {
            const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
            // Every new top-level window is being watched, so drawing into a different one must
            // not end the wait.
            if (damage->drawable == mapped->window) {
                return mapped;
            }
        }
    }
    return std::nullopt;
}

// Leaves the process to be reaped by the caller, whichever way it returns.
bool WaitForExit(pid_t pid, Clock::duration timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        if (HasExited(pid)) {
            return true;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return false;
}

// Reaps the program, forcing it if it ignores the close request, and returns what it used.
Sample Reap(pid_t pid, bool exitedByItself) {
    // The caller passes true only after seeing the process dead. Otherwise SIGTERM gives it a last
    // chance to end in order before SIGKILL.
    if (!exitedByItself) {
        kill(pid, SIGTERM);
        if (!WaitForExit(pid, kExitTimeout)) {
            kill(pid, SIGKILL);
        }
    }
    int status = 0;
    rusage usage{};
    // Blocks until the process is gone, which by now is certain to happen. Besides the program's
    // own use, the figures take in child processes that it has itself waited for.
    if (wait4(pid, &status, 0, &usage) != pid) {
        Fail("wait4 failed");
    }
    Sample sample;
    sample.peakRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
    sample.cpuMs = MillisecondsOf(usage.ru_utime) + MillisecondsOf(usage.ru_stime);
    // A program that had to be sent SIGTERM counts as unclean even if it then exits with status 0.
    sample.cleanExit = exitedByItself && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return sample;
}

// Waits for the command to finish. Any status but 0 ends the benchmark, since the starts after it
// would not be under the conditions asked for.
void RunBefore(const std::string& command) {
    if (command.empty()) {
        return;
    }
    // NOLINTNEXTLINE(cert-env33-c): the command is the benchmark's user's own
    const int status = std::system(command.c_str());
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Fail("--before command failed: " + command);
    }
}

// The order matters: the command runs first, then the events left by it and by the previous
// program are dropped, and only then does the clock start.
Sample StartOnce(Display& display, const std::string& program, const Options& options) {
    RunBefore(options.before);
    display.discardEvents();
    const Clock::time_point start = Clock::now();
    const pid_t pid = Launch(program, options);
    const std::optional<FirstFrame> frame = WaitForFirstFrame(display, pid);
    // Must directly follow the wait, as this is the time of the first drawing.
    const Clock::time_point firstFrame = Clock::now();
    if (!frame) {
        // Leaves no child behind before giving up. The usage it returns is of no interest here.
        Reap(pid, HasExited(pid));
        Fail(program + " showed no window (does it start? try --show-output)");
    }

    std::this_thread::sleep_for(milliseconds(options.settleMs));
    display.askToClose(frame->window);
    // WaitForExit runs first, as the argument, and its answer decides whether Reap sends any
    // signal.
    Sample sample = Reap(pid, WaitForExit(pid, kExitTimeout));
    sample.firstMapMs = MillisecondsBetween(start, frame->mappedAt);
    sample.firstFrameMs = MillisecondsBetween(start, firstFrame);
    return sample;
}

struct Summary {
    double median = 0;
    double min = 0;
    double max = 0;
};

// Needs at least one value. It sorts its own copy, so the caller's order is kept. For 30, 10, 20,
// 40 the middle index is 2 and the median (20 + 30) / 2 = 25; for three values it is the one at
// index 1.
Summary Summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    const double median =
        values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {median, values.front(), values.back()};
}

// Field is a pointer to one of Sample's double members, so one function serves all four
// measurements.
template <typename Field> Summary SummariseField(const ProgramResults& results, Field field) {
    std::vector<double> values;
    for (const Sample& sample : results.samples) {
        values.push_back(sample.*field);
    }
    return Summarise(values);
}

int CountUncleanExits(const ProgramResults& results) {
    return static_cast<int>(std::count_if(results.samples.begin(), results.samples.end(),
                                          [](const Sample& s) { return !s.cleanExit; }));
}

// Expects exactly two results, in command-line order, with at least one sample each.
void PrintReport(const std::vector<ProgramResults>& results, const Options& options) {
    std::printf("%d cold starts of each program, alternating, after %d warm-up start(s) each; "
                "%d ms between first frame and close; %u cores\n\n",
                options.runs, options.warmups, options.settleMs,
                std::thread::hardware_concurrency());
    std::printf("%-16s %10s   %28s   %28s   %10s   %s\n", "program", "map ms",
                "first frame ms: median (range)", "peak RSS MiB: median (range)", "CPU ms",
                "unclean exits");
    std::vector<Summary> mapTimes;
    std::vector<Summary> times;
    std::vector<Summary> memories;
    std::vector<Summary> cpuTimes;
    for (const ProgramResults& program : results) {
        mapTimes.push_back(SummariseField(program, &Sample::firstMapMs));
        times.push_back(SummariseField(program, &Sample::firstFrameMs));
        memories.push_back(SummariseField(program, &Sample::peakRssMiB));
        cpuTimes.push_back(SummariseField(program, &Sample::cpuMs));
        // These references stay valid because nothing more is added to the vectors until the next
        // pass.
        const Summary& time = times.back();
        const Summary& memory = memories.back();
        // Each median with its range takes 8 + 2 + 7 + 3 + 7 + 1 = 28 characters, the column width
        // set in the heading.
        std::printf("%-16s %10.1f   %8.1f (%7.1f - %7.1f)   %8.1f (%7.1f - %7.1f)   %10.1f   %d\n",
                    BaseName(program.path).c_str(), mapTimes.back().median, time.median, time.min,
                    time.max, memory.median, memory.min, memory.max, cpuTimes.back().median,
                    CountUncleanExits(program));
    }
    // Above 1 means the first program needs more: medians of 300 ms and 200 ms print as 1.50.
    std::printf("\nratio %s / %s: map %.2f, first frame %.2f, peak RSS %.2f, CPU %.2f\n",
                BaseName(results[0].path).c_str(), BaseName(results[1].path).c_str(),
                mapTimes[0].median / mapTimes[1].median, times[0].median / times[1].median,
                memories[0].median / memories[1].median, cpuTimes[0].median / cpuTimes[1].median);
}

// The null after the last argument arrives here when a flag comes last, and is refused.
int ParseCount(std::string_view flag, const char* value) {
    if (!value) {
        Fail(std::string(flag) + " needs a number");
    }
    char* end = nullptr;
    const long number = std::strtol(value, &end, 10);
    // "12x" stops at the x and is refused. The upper limit also catches numbers too large for
    // strtol, which returns the largest long, and makes the cast to int lossless.
    if (*end != '\0' || number < 0 || number > 100000) {
        Fail(std::string(flag) + " needs a number, not " + value);
    }
    return static_cast<int>(number);
}

// Flags and programs may come in any order, and a repeated flag overrides the earlier one.
Options ParseOptions(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--runs") {
            // Steps onto the value, so the loop does not see it as an argument of its own.
            options.runs = ParseCount(arg, argv[++i]);
        } else if (arg == "--warmup") {
            options.warmups = ParseCount(arg, argv[++i]);
        } else if (arg == "--settle-ms") {
            options.settleMs = ParseCount(arg, argv[++i]);
        } else if (arg == "--show-output") {
            options.showOutput = true;
        } else if (arg == "--via") {
            // argv[argc] is null.
            if (!argv[++i]) {
                Fail("--via needs a program");
            }
            options.launcher = argv[i];
        } else if (arg == "--before") {
            if (!argv[++i]) {
                Fail("--before needs a command");
            }
            options.before = argv[i];
        } else if (arg.starts_with("--")) {
            Fail("unknown option " + std::string(arg));
        } else {
            options.programs.emplace_back(arg);
        }
    }
    // No warm-ups are fine, but without a run there would be no samples to take a median of.
    if (options.programs.size() != 2 || options.runs < 1) {
        Fail("usage: startup_bench [--runs N] [--warmup N] [--settle-ms N] [--show-output] "
             "[--via LAUNCHER] [--before COMMAND] FIRST SECOND");
    }
    return options;
}

// The options are read before the display is opened, so a mistake in them is reported even without
// an X server.
int Run(int argc, char* argv[]) {
    const Options options = ParseOptions(argc, argv);
    Display display;
    std::vector<ProgramResults> results;
    for (const std::string& program : options.programs) {
        results.push_back({program, {}});
    }
    // With 1 warm-up and 20 runs there are 21 rounds and 42 starts; round 0 is dropped and each
    // program keeps 20 samples. Taking turns spreads slow changes in the machine's load over both
    // programs.
    for (int round = 0; round < options.warmups + options.runs; ++round) {
        for (ProgramResults& program : results) {
            const Sample sample = StartOnce(display, program.path, options);
            if (round >= options.warmups) {
                program.samples.push_back(sample);
            }
        }
    }
    PrintReport(results, options);
    return 0;
}

} // namespace
} // namespace tracecurrent

// The report is printed only after the last round, so a failure in any start leaves the message
// alone and no partial figures.
int main(int argc, char* argv[]) {
    try {
        return tracecurrent::Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
}
