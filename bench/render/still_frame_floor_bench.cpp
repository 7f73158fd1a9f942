// A still frame of the AT-ST at 1280 x 1024 beside the floor of the same
// picture on the same context: the triangles and edge lines the frame draws,
// as the renderer's feedback mode returns them in window coordinates, in one
// buffer, drawn with the simplest shader (a position, one colour) and no state
// change between the two draws a buffer of triangles and lines needs. Both
// draw into the program's frame buffer with its samples (the default
// anti-aliasing multisamples), the floor multisampled as the frame's passes
// are. Mesa under Xvfb, so the times are only indicative; the ratio of the
// two is the figure.
//
// Figures: the frame's time with its draw calls, buffer binds, state queries
// and samples; the floor's time with its triangles and lines. The orbit turns
// the camera about the model's vertical axis as a rotation drag does, a new
// angle every frame, and reports the frames' median and 95th percentile,
// beside the floor of the picture at each of those angles.
//
//   VORNIK_FLOOR_MODEL=scale-10x-atst.mpd still_frame_floor_bench
// times another of the shared models the same way, and
//   VORNIK_FLOOR_SIZE=800x564 still_frame_floor_bench
// another size of frame (the start-up script's, say).
#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "render/rot_ctrl.h"
#include "support/edit_view_scene.h"
#include "support/still_frames.h"

namespace {

// The AT-ST, or the model of the shared models named by VORNIK_FLOOR_MODEL
// (the 10x AT-ST, say), whose frames and floor are then timed alike.
const char* modelName()
{
    const char* chosen = std::getenv("VORNIK_FLOOR_MODEL");
    return chosen && *chosen ? chosen : "10174-1-ImperialAT-ST-UCS.mpd";
}

struct TFrameSize {
    int width = 1280;
    int height = 1024;
};

// 1280 x 1024, or the size VORNIK_FLOOR_SIZE gives as WIDTHxHEIGHT.
TFrameSize frameSize()
{
    const char* chosen = std::getenv("VORNIK_FLOOR_SIZE");
    if (!chosen || !*chosen) return TFrameSize();
    TFrameSize given;
    if (std::sscanf(chosen, "%dx%d", &given.width, &given.height) == 2 && given.width > 0 && given.height > 0) {
        return given;
    }
    std::fprintf(stderr, "VORNIK_FLOOR_SIZE=%s is not WIDTHxHEIGHT: 1280x1024 is timed\n", chosen);
    return TFrameSize();
}

// Floats a feedback token's vertex takes in GL_3D: x, y, z.
constexpr int feedbackVertexFloats = 3;
// The first feedback buffer, in floats; doubled until the frame fits.
constexpr int firstFeedbackFloats = 1 << 24;

struct TFloorScene : vornik::bench::TEditViewScene {
    TFloorScene() : TFloorScene(frameSize()) {}
    explicit TFloorScene(TFrameSize size) : TEditViewScene(modelName(), std::string(), size.width, size.height) {}
};

TFloorScene& scene()
{
    static TFloorScene s;
    return s;
}

// The window-coordinate vertices of the frame's triangles (polygons fanned)
// and, after them, of its lines.
struct TCapturedFrame {
    std::vector<float> triangles;
    std::vector<float> lines;
};

void appendVertex(std::vector<float>& out, const float* vertex)
{
    out.insert(out.end(), vertex, vertex + feedbackVertexFloats);
}

// Reads the feedback tokens; false on a token it does not know.
bool parseFeedback(const std::vector<float>& buffer, int size, TCapturedFrame& frame)
{
    for (int at = 0; at < size;) {
        const auto token = static_cast<GLenum>(buffer[at++]);
        const float* data = buffer.data() + at;
        switch (token) {
        case GL_POLYGON_TOKEN: {
            const int count = static_cast<int>(data[0]);
            const float* first = data + 1;
            for (int i = 1; i + 1 < count; i++) {
                appendVertex(frame.triangles, first);
                appendVertex(frame.triangles, first + i * feedbackVertexFloats);
                appendVertex(frame.triangles, first + (i + 1) * feedbackVertexFloats);
            }
            at += 1 + count * feedbackVertexFloats;
            break;
        }
        case GL_LINE_TOKEN:
        case GL_LINE_RESET_TOKEN:
            appendVertex(frame.lines, data);
            appendVertex(frame.lines, data + feedbackVertexFloats);
            at += 2 * feedbackVertexFloats;
            break;
        case GL_POINT_TOKEN:
        case GL_BITMAP_TOKEN:
        case GL_DRAW_PIXEL_TOKEN:
        case GL_COPY_PIXEL_TOKEN:
            at += feedbackVertexFloats;
            break;
        case GL_PASS_THROUGH_TOKEN:
            at += 1;
            break;
        default:
            return false;
        }
    }
    return true;
}

// The frame the view draws, captured by the feedback mode.
bool captureFrame(TFloorScene& s, TCapturedFrame& frame)
{
    std::vector<float> buffer;
    for (int floats = firstFeedbackFloats; floats > 0; floats *= 2) {
        buffer.assign(static_cast<size_t>(floats), 0.0f);
        glFeedbackBuffer(floats, GL_3D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        bool another = false;
        s.view->render(another);
        const int size = glRenderMode(GL_RENDER);
        if (size >= 0) return parseFeedback(buffer, size, frame);
    }
    return false;
}

const char* const vertexShader = R"(#version 120
attribute vec3 windowPos;
uniform vec2 windowSize;
void main() { gl_Position = vec4(windowPos.xy / windowSize * 2.0 - 1.0, windowPos.z * 2.0 - 1.0, 1.0); }
)";
const char* const fragmentShader = R"(#version 120
void main() { gl_FragColor = vec4(0.5, 0.5, 0.5, 1.0); }
)";

GLuint compile(GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    return ok == GL_TRUE ? shader : 0;
}

// The floor: the captured vertices in one buffer, one program bound.
struct TFloor {
    GLuint program = 0;
    GLuint buffer = 0;
    GLsizei triangleVertices = 0;
    GLsizei lineVertices = 0;

    bool make(const TCapturedFrame& frame)
    {
        const GLuint vs = compile(GL_VERTEX_SHADER, vertexShader);
        const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentShader);
        if (!vs || !fs) return false;
        program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glBindAttribLocation(program, 0, "windowPos");
        glLinkProgram(program);
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked != GL_TRUE) return false;
        std::vector<float> all(frame.triangles);
        all.insert(all.end(), frame.lines.begin(), frame.lines.end());
        triangleVertices = static_cast<GLsizei>(frame.triangles.size() / feedbackVertexFloats);
        lineVertices = static_cast<GLsizei>(frame.lines.size() / feedbackVertexFloats);
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(float)), all.data(),
                     GL_STATIC_DRAW);
        return true;
    }

    // Binds once: the frames after it change no state. A multisampled buffer
    // is drawn multisampled, as the frame's passes draw it.
    void bind(const TFloorScene& s) const
    {
        if (TFloorScene::samples() > 0) glEnable(GL_MULTISAMPLE);
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "windowSize"), float(s.width), float(s.height));
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, feedbackVertexFloats, GL_FLOAT, GL_FALSE, 0, nullptr);
        glEnable(GL_DEPTH_TEST);
    }

    void unbind() const
    {
        glDisable(GL_MULTISAMPLE);
        glDisableVertexAttribArray(0);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glUseProgram(0);
    }

    void draw() const
    {
        glDrawArrays(GL_TRIANGLES, 0, triangleVertices);
        glDrawArrays(GL_LINES, triangleVertices, lineVertices);
    }
};

void BM_AtstStillFrame(benchmark::State& state)
{
    TFloorScene& s = scene();
    if (!s.opened) {
        state.SkipWithError("no model or no OpenGL context (VORNIK_TEST_DATA, Xvfb)");
        return;
    }
    vornik::bench::timeStillFrames(state, *s.view);
    state.counters["samples"] = TFloorScene::samples();
}
BENCHMARK(BM_AtstStillFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AtstStillFrameFloor(benchmark::State& state)
{
    TFloorScene& s = scene();
    TCapturedFrame frame;
    TFloor floor;
    if (!s.opened || !captureFrame(s, frame) || !floor.make(frame)) {
        state.SkipWithError("no model, no OpenGL context or no feedback of the frame");
        return;
    }
    floor.bind(s);
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        floor.draw();
        glFinish();
    }
    floor.unbind();
    state.counters["triangles"] = floor.triangleVertices / 3;
    state.counters["lines"] = floor.lineVertices / 2;
}
BENCHMARK(BM_AtstStillFrameFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// The orbit's angles: a whole turn in steps, played over a few times.
constexpr double orbitStepDegrees = 15.0;
constexpr int orbitSteps = 24;
constexpr int orbitTurns = 3;

// The camera turned by the angle about the vertical from where it started.
void turnTo(TFloorScene& s, const TMatrix& start, double degrees)
{
    TMatrix turn;
    turn.setRotate(true, degrees, 0.0, 1.0, 0.0);
    TMatrix ori;
    ori.setMulOri(turn, start);
    s.view->setOrientationFrom(ori);
    s.view->orientationChanged();
}

double millisecondsOf(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<size_t>(share * double(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

void reportSpread(benchmark::State& state, const std::vector<double>& frames)
{
    state.counters["p50_ms"] = percentile(frames, 0.5);
    state.counters["p95_ms"] = percentile(frames, 0.95);
    state.counters["frames"] = double(frames.size());
}

// The frame as the view draws it, cleared and finished, timed once.
template <class Draw>
double timedFrame(Draw&& draw)
{
    const auto begin = std::chrono::steady_clock::now();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw();
    glFinish();
    return millisecondsOf(std::chrono::steady_clock::now() - begin);
}

// The scene, when it has a camera to turn; else the benchmark is skipped.
TFloorScene* orbitScene(benchmark::State& state)
{
    TFloorScene& s = scene();
    if (s.opened && s.view->getRotCtrl()) return &s;
    state.SkipWithError("no model or no OpenGL context (VORNIK_TEST_DATA, Xvfb)");
    return nullptr;
}

void BM_AtstOrbit(benchmark::State& state)
{
    TFloorScene* s = orbitScene(state);
    if (!s) return;
    const TMatrix start = s->view->getRotCtrl()->getMatrix();
    std::vector<double> frames;
    bool another = false;
    for (auto _ : state) {
        for (int i = 0; i < orbitSteps * orbitTurns; i++) {
            turnTo(*s, start, orbitStepDegrees * (i % orbitSteps));
            frames.push_back(timedFrame([&] { s->view->render(another); }));
        }
    }
    turnTo(*s, start, 0.0);
    reportSpread(state, frames);
}
BENCHMARK(BM_AtstOrbit)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// At each angle of the orbit, the floor of that angle's picture, drawn as
// often as the orbit draws the angle.
void BM_AtstOrbitFloor(benchmark::State& state)
{
    TFloorScene* s = orbitScene(state);
    if (!s) return;
    const TMatrix start = s->view->getRotCtrl()->getMatrix();
    std::vector<double> frames;
    for (auto _ : state) {
        for (int i = 0; i < orbitSteps; i++) {
            turnTo(*s, start, orbitStepDegrees * i);
            TCapturedFrame frame;
            TFloor floor;
            if (!captureFrame(*s, frame) || !floor.make(frame)) {
                state.SkipWithError("no feedback of the frame");
                return;
            }
            floor.bind(*s);
            // The buffer's first draw takes it in: the orbit's frames draw
            // buffers the view holds already.
            timedFrame([&] { floor.draw(); });
            for (int turn = 0; turn < orbitTurns; turn++) frames.push_back(timedFrame([&] { floor.draw(); }));
            floor.unbind();
            glDeleteBuffers(1, &floor.buffer);
            glDeleteProgram(floor.program);
        }
    }
    turnTo(*s, start, 0.0);
    reportSpread(state, frames);
}
BENCHMARK(BM_AtstOrbitFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
