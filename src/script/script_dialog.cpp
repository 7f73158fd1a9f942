// The vnk class "dialog": the standard boxes for scripts. The time the user
// spends in a box does not count against the script's run time limit.
#include "script/script_dialog.h"

#include <lauxlib.h>

#include "app/shell/env_manager.h"
#include "script/script_class.h"
#include "script/script_env.h"
#include "script/script_manager.h"

namespace {

// Class functions take their texts from the arguments, while object methods start from the kept
// fields. Both end in showMessage, showInput, showConfirm or showChoice, which open the box
// through envMan, raise this message on a cancel and otherwise restart the run's clock.
const char* const msgCancelled = "Script execution cancelled by user.";

// The count from getSelf is dropped because callers with optional arguments ask argCount() again.
// A dialog holds only its own texts, so there is no link to check.
TScriptDialog* selfDialog(TScriptContext& ctx, int min, int max)
{
    int argc = 0;
    return static_cast<TScriptDialog*>(ctx.getSelf(TScriptDialog::metaName, min, argc, max));
}

// After the user answered: the run's clock starts again.
void answered(TScriptContext& ctx)
{
    // Reached only after an answer, as a cancel raises first. A state without a script environment
    // has no clock to start.
    if (TScriptEnv* env = TScriptEnv::getEnv(ctx.state)) env->runTimer.start();
}

void showMessage(TScriptContext& ctx, const TWideString& caption, const TWideString& message)
{
    // A missing environment manager counts as a cancel, here and in the other three boxes, so a
    // script never goes on as if the user had answered.
    if (!envMan || !envMan->runMessage(message, caption, true)) ctx.raise(msgCancelled);
    answered(ctx);
}

TWideString showInput(TScriptContext& ctx, const TWideString& caption, const TWideString& message,
                      const TWideString& initial)
{
    // The same string carries the initial text into the box and the user's answer out of it.
    TWideString text = initial;
    if (!envMan || !envMan->runInput(text, message, caption)) ctx.raise(msgCancelled);
    answered(ctx);
    return text;
}

bool showConfirm(TScriptContext& ctx, const TWideString& caption, const TWideString& message)
{
    const int answer = envMan ? envMan->runConfirm(caption, message, 1) : TEnvManager::answerCancel;
    // Closing the box without yes or no stops the script, so a false result means the user
    // answered no.
    if (answer != TEnvManager::answerYes && answer != TEnvManager::answerNo) ctx.raise(msgCancelled);
    answered(ctx);
    return answer == TEnvManager::answerYes;
}

// The texts of the table at the position, in traversal order; other values skipped.
void tableTexts(TScriptContext& ctx, int position, TWideStringList& out)
{
    // Raises for anything but a table. The position must be absolute, because the key and value
    // pushed below would shift a negative one.
    luaL_checktype(ctx.state, position, LUA_TTABLE);
    lua_pushnil(ctx.state);
    while (lua_next(ctx.state, position) != 0) {
        // Numbers are skipped, not converted: {"a", 5, "b"} gives two texts, so "b" becomes entry
        // 2. Entry numbers therefore follow the collected list, not the table's keys, and Lua
        // promises no traversal order.
        if (lua_type(ctx.state, -1) == LUA_TSTRING) {
            size_t length = 0;
            // The length is passed on so that a text with a zero byte inside is not cut short
            // there.
            const char* text = lua_tolstring(ctx.state, -1, &length);
            out.add(TWideString(std::string(text, length), false));
        }
        // Only the value is popped; the key stays for lua_next to continue from, and the last call
        // removes it.
        lua_pop(ctx.state, 1);
    }
}

// The choice among the options, default the 1-based entry; the chosen entry's number.
lua_Integer showChoice(TScriptContext& ctx, const TWideString& caption, const TWideString& message,
                       const TWideStringList& options, int preset)
{
    // The box counts from 0 and scripts from 1: preset 2 goes in as 1, and a chosen 1 comes back
    // as 2. A negative answer is a cancel, so a missing manager is given -1.
    const int chosen = envMan ? envMan->runChoice(caption, message, options, nullptr, preset - 1) : -1;
    if (chosen < 0) ctx.raise(msgCancelled);
    answered(ctx);
    return chosen + 1;
}

// The entry number after a choices table at the position, when given; it
// must lie within the choices.
int presetArg(TScriptContext& ctx, int position, int count)
{
    if (ctx.argCount() < position) return 1;
    const int preset = ctx.getIntArg(position, true);
    // With three choices 1 to 3 pass. An empty list refuses every given number, while leaving the
    // argument out still gives 1.
    if (preset < 1 || preset > count) ctx.raise(msgInvalidParamValue);
    return preset;
}

int dialogNew(lua_State* state)
{
    TScriptContext ctx(state);
    // Argument 1 is the class table, so a dialog to copy from is argument 2.
    if (ctx.argCount() > 2) ctx.raise(msgInvalidParamCount);
    // The argument is checked before anything is made: a wrong one raises.
    const auto* other =
        ctx.argCount() == 2 ? static_cast<const TScriptDialog*>(ctx.getObjectArg(TScriptDialog::metaName, 2)) : nullptr;
    auto* made = new TScriptDialog();
    if (other) {
        made->caption = other->caption;
        made->message = other->message;
    }
    ctx.dropArgs();
    ctx.pushObject(made);
    return 1;
}

// Called with a dot: the message is argument 1, with no class table before it. The box gets an
// empty caption, as in the other class functions.
int classRunMessage(lua_State* state)
{
    TScriptContext ctx(state);
    if (ctx.argCount() != 1) ctx.raise(msgInvalidParamCount);
    TWideString message;
    // Read without a type check, so a value that is neither string nor number shows an empty
    // message instead of raising.
    ctx.getWideStringArg(message, 1, false);
    ctx.dropArgs();
    showMessage(ctx, TWideString(), message);
    return 0;
}

int classRunInput(lua_State* state)
{
    TScriptContext ctx(state);
    if (ctx.argCount() < 1 || ctx.argCount() > 2) ctx.raise(msgInvalidParamCount);
    TWideString message;
    TWideString initial;
    ctx.getWideStringArg(message, 1, false);
    if (ctx.argCount() == 2) ctx.getWideStringArg(initial, 2, false);
    ctx.dropArgs();
    // The box runs before anything is pushed; a cancel unwinds from showInput and leaves no
    // result.
    ctx.pushWide(showInput(ctx, TWideString(), message, initial));
    return 1;
}

int classRunConfirm(lua_State* state)
{
    TScriptContext ctx(state);
    if (ctx.argCount() != 1) ctx.raise(msgInvalidParamCount);
    TWideString message;
    ctx.getWideStringArg(message, 1, false);
    ctx.dropArgs();
    lua_pushboolean(state, showConfirm(ctx, TWideString(), message));
    return 1;
}

int classRunChoice(lua_State* state)
{
    TScriptContext ctx(state);
    constexpr int mostArgs = 3;
    if (ctx.argCount() < 1 || ctx.argCount() > mostArgs) ctx.raise(msgInvalidParamCount);
    TWideString message;
    int tableAt = 1;
    // The message may be left out, which moves the table to the front. For runChoice({"a", "b"},
    // 2) tableAt stays 1 and the preset is read at 2; with a message first they are read at 2 and
    // 3. A message alone is a count error.
    if (ctx.tryStringArg(1, message)) {
        if (ctx.argCount() < 2) ctx.raise(msgInvalidParamCount);
        tableAt = 2;
    }
    TWideStringList options;
    tableTexts(ctx, tableAt, options);
    const int preset = presetArg(ctx, tableAt + 1, options.count());
    ctx.dropArgs();
    lua_pushinteger(state, showChoice(ctx, TWideString(), message, options, preset));
    return 1;
}

enum TDialogText : int { dtCaption = 0, dtMessage = 1, dtValue = 2 };

// Returns a reference, so the getter reads and the setter writes the same field. Any value other
// than dtCaption and dtMessage selects the value field.
TWideString& textOf(TScriptDialog& dialog, int which)
{
    return which == dtCaption ? dialog.caption : which == dtMessage ? dialog.message : dialog.value;
}

// Lua registers plain functions without room for an extra parameter, so the field is a template
// argument and each entry in the methods table gets its own function.
template <int which>
int dialogGetText(lua_State* state)
{
    TScriptContext ctx(state);
    const TWideString text = textOf(*selfDialog(ctx, 1, argsExact), which);
    ctx.dropArgs();
    ctx.pushWide(text);
    return 1;
}

template <int which>
int dialogSetText(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptDialog* self = selfDialog(ctx, 1, 2);
    TWideString text;
    // Without an argument the text stays empty, so setCaption() clears the caption.
    if (ctx.argCount() == 2) ctx.getWideStringArg(text, 2, false);
    textOf(*self, which) = text;
    ctx.dropArgs();
    return 0;
}

int dialogSetChoices(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptDialog* self = selfDialog(ctx, 2, argsExact);
    tableTexts(ctx, 2, self->choices);
    ctx.dropArgs();
    return 0;
}

int dialogGetChoices(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptDialog* self = selfDialog(ctx, 1, argsExact);
    ctx.dropArgs();
    lua_createtable(state, self->choices.count(), 0);
    for (int i = 0; i < self->choices.count(); i++) {
        ctx.pushWide(self->choices[i]);
        // Lua lists start at 1, so choices[0] is stored at index 1. The call pops the text,
        // leaving the table on top for the next round and as the result.
        lua_seti(state, -2, i + 1);
    }
    return 1;
}

int dialogRunMessage(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptDialog* self = selfDialog(ctx, 1, 2);
    // The kept message is only the default. An argument replaces it for this one call and leaves
    // the object's field as it was.
    TWideString message = self->message;
    if (ctx.argCount() == 2) ctx.getWideStringArg(message, 2, false);
    ctx.dropArgs();
    showMessage(ctx, self->caption, message);
    return 0;
}

int dialogRunInput(lua_State* state)
{
    TScriptContext ctx(state);
    constexpr int mostArgs = 3;
    TScriptDialog* self = selfDialog(ctx, 1, mostArgs);
    TWideString message = self->message;
    // The kept value only prefills the box: the answer is returned to the script and not stored in
    // the object. Another initial text can be given only after a message, as the third argument.
    TWideString initial = self->value;
    if (ctx.argCount() >= 2) ctx.getWideStringArg(message, 2, false);
    if (ctx.argCount() >= mostArgs) ctx.getWideStringArg(initial, mostArgs, false);
    ctx.dropArgs();
    ctx.pushWide(showInput(ctx, self->caption, message, initial));
    return 1;
}

int dialogRunConfirm(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptDialog* self = selfDialog(ctx, 1, 2);
    TWideString message;
    if (ctx.argCount() == 2) ctx.getWideStringArg(message, 2, false);
    ctx.dropArgs();
    lua_pushboolean(state, showConfirm(ctx, self->caption, message));
    return 1;
}

int dialogRunChoice(lua_State* state)
{
    TScriptContext ctx(state);
    constexpr int mostArgs = 4;
    TScriptDialog* self = selfDialog(ctx, 1, mostArgs);
    TWideString message = self->message;
    int next = 2;
    // A message moves the table one place on: with ("Pick", {"a", "b"}, 2) after the object, next
    // becomes 3 and the preset is read at 4. Without a message they are read at 2 and 3.
    if (ctx.argCount() >= next && ctx.tryStringArg(next, message)) next++;
    TWideStringList options;
    int preset = 1;
    if (ctx.argCount() >= next) {
        tableTexts(ctx, next, options);
        preset = presetArg(ctx, next + 1, options.count());
    } else {
        // The kept choices serve only when nothing follows the message, so they open on entry 1; a
        // preset can be given only together with a table.
        options.assignFrom(self->choices);
    }
    ctx.dropArgs();
    lua_pushinteger(state, showChoice(ctx, self->caption, message, options, preset));
    return 1;
}

}  // namespace

// Copies all four fields into a new object that the caller owns.
TScriptObject* TScriptDialog::clone() const
{
    auto* copy = new TScriptDialog();
    copy->caption = caption;
    copy->message = message;
    copy->value = value;
    copy->choices.assignFrom(choices);
    return copy;
}

// The run functions share their names with the object methods below, but those take the dialog as
// argument 1, so their texts start one position later.
const luaL_Reg TScriptDialog::classFunctions[] = {{"__call", dialogNew},
                                                   {"runMessage", classRunMessage},
                                                   {"runInput", classRunInput},
                                                   {"runConfirm", classRunConfirm},
                                                   {"runChoice", classRunChoice},
                                                   {nullptr, nullptr}};

// Lua calls the __gc entry when it collects the userdata; it is the hook for freeing the object
// that pushObject took over.
const luaL_Reg TScriptDialog::methods[] = {{"__gc", luaScriptGc},
                                           {"clone", luaScriptClone<TScriptDialog>},
                                           {"getCaption", dialogGetText<dtCaption>},
                                           {"getMessage", dialogGetText<dtMessage>},
                                           {"getValue", dialogGetText<dtValue>},
                                           {"setCaption", dialogSetText<dtCaption>},
                                           {"setMessage", dialogSetText<dtMessage>},
                                           {"setValue", dialogSetText<dtValue>},
                                           {"setChoices", dialogSetChoices},
                                           {"getChoices", dialogGetChoices},
                                           {"runMessage", dialogRunMessage},
                                           {"runInput", dialogRunInput},
                                           {"runConfirm", dialogRunConfirm},
                                           {"runChoice", dialogRunChoice},
                                           {nullptr, nullptr}};
