// TypedCommand: the class behind every NameCmd, which gives a Command the request and answer types of its descriptor.
//
//   DataManager::ServerRequest(QuestOpenCmd::Create(questId), {this, &DataManagerQuest::CbQuestOpenCmd});
//
//   void DataManagerQuest::CbQuestOpenCmd(const QuestOpenCmd& cmd) {
//     Open(cmd.GetRequest().quest_id, cmd.GetResponse()->oepn_quest);
//   }
#pragma once

#include "engine/base/value.h"
#include "net/command.h"

namespace ORVFW::Http {

template <class CommandDescriptor, class... Fields>
class TypedCommand<CommandDescriptor, FieldTypes<Fields...>> final : public Command {
 public:
  using Descriptor = CommandDescriptor;
  using RequestType = typename Descriptor::Request;
  using ResponseType = typename Descriptor::Response;
  using Answered = Callback<void(const TypedCommand&)>;

  // Takes the request's own fields in their order. The command is queued at once: hand it to the request gate in the
  // same frame.
  static Shared<TypedCommand> Create(Fields... fields) {
    const Shared<TypedCommand> cmd = MakeShared<TypedCommand>();
    cmd->request = Share(RequestType{{}, std::move(fields)...});
    cmd->Setting(Descriptor::kEndpoint);
    return cmd;
  }

  // A typed callback in the form that Command::SetupRequest takes.
  static Handler AsHandler(Answered callback) {
    return Unowned([callback](const Shared<Command>& cmd) { callback(static_cast<const TypedCommand&>(*cmd)); });
  }

  const RequestType& GetRequest() const { return static_cast<const RequestType&>(*request); }
  // Empty until an answer has been read. Keep the handle to keep the answer.
  Shared<ResponseType> GetResponse() const { return std::static_pointer_cast<ResponseType>(response.Pointer()); }

  Shared<Response> Parse(std::string_view text) const override {
    const Shared<ResponseType> answer = MakeShared<ResponseType>();
    return TryRead(text, Value::Of(*answer)) ? answer : nullptr;
  }
  std::string DummyTextPath() const override { return "Debug/Texts/Json/Protocol/" + std::string(Descriptor::kName); }

 private:
  Value RequestValue() const override { return Value::Of(GetRequest()); }
};

}  // namespace ORVFW::Http
