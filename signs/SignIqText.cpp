#include "signs/SignIqText.h"

namespace qorvane {
namespace {

struct SignIqEntry {
  std::string_view signName;
  std::string_view text;
};

// Cancer and Capricorn share one reading, score and prose alike, so it is
// written once and both rows point at it.
constexpr std::string_view kSteadyMindText =
    "智商： 90。学东西靠日积月累，不靠一时灵感：笔记整齐，温习勤快，学过的知识讲得清来龙去脉。"
    "遇到新问题，先看前人怎么做，再拿自己的经验比一比。在熟悉安静的环境里思路最顺，被人催着当场表态就容易失常。";

// Each prose says how the sign thinks and learns; the stored sections of the
// report cover its temper, strengths and habits, so the prose repeats none of
// their phrases (Cancer's and Capricorn's against the sections of both).
// Looked up in this order. The score is right-aligned in three columns, so a
// two-digit score is led by a space; Pisces has one more space after "。".
constexpr SignIqEntry kSignIqTable[] = {
    {"水瓶座",
     "智商：102。遇事先问“为什么”，不满足于记住结论，非要从原理推一遍才算学会。"
     "常把几门学科放在一起比照，找出它们相通的规律。推理时爱跳步，讲给别人听时放慢一点，把中间几步补上。"},
    {"白羊座",
     "智商： 80。学东西靠动手，说明书往往最后才看，宁可在一次次试错里自己摸出门道。"
     "脑子转得快，时间越紧越清醒，限时的题目反而做得最好。毛病是常把冒出来的第一个念头当成答案，把题目从头读到尾再动笔，失分会少很多。"},
    {"金牛座",
     "智商：110。理解事物靠实物和亲手经验，看得见、摸得着的东西记得最牢。"
     "想问题偏重实际，一套理论不先试过，很难真正信服。太抽象的概念最让你头疼，先找一个身边的例子套进去，就好懂多了。"},
    {"双子座",
     "智商：130。天生聪明，反应敏捷，文武双全。善用类比，常拿一个领域的经验去解另一个领域的难题。"
     "学新东西爱连珠炮似地提问，一轮问完，道理也摸清了七八分。只是类比用多了，偶尔会把相似当成相同，下结论前再核对一遍。"},
    {"巨蟹座", kSteadyMindText},
    {"狮子座",
     "智商：100。想问题从全局入手，先搭起整体的框架，再往里填细节。"
     "爱从故事和榜样里学习，一个生动的例子比十页讲义记得更牢；遇到心里佩服的老师，进步格外快。只是嫌基础练习枯燥，常想跳过，把这些功课补扎实，大局才立得稳。"},
    {"处女座",
     "智商：105。脑子像一套分类柜，新知识进来，先贴标签、归好类，再和旧知识对上号。"
     "学习爱从定义和例题入手，自己整理的笔记往往比课本还清楚。弱点是容易陷进枝节，读到一半忘了主线，不妨先看目录、抓住主干，再回头抠细处。"},
    {"天秤座",
     "智商： 95。习惯在对照中思考：两种说法摆在一起，哪里偏了、哪里失衡，很快就能指出来。"
     "对结构和比例很敏感，一篇文章层次乱不乱，一读便知。把对美感的要求也带进了学习，笔记做得赏心悦目，只是别让描画的时间多过弄懂的时间。"},
    {"天蝎座",
     "智商：120。遇到问题爱一层层往下问，表面的解释很难让你满意。喜欢读第一手材料，"
     "自己推敲出的结论才肯相信。想法多在心里成形，没有十足把握不轻易说出口。只是不爱开口请教，常一个人琢磨到深夜，其实问一句往往就能省下半天。"},
    {"射手座",
     "智商：125。最好的课堂在路上：亲眼看过、亲口问过的东西，比书本上的记得更深。"
     "弄懂一个道理，马上拿去解释身边的各种现象，越用越通。只是爱凭一两个例子就下大结论，多找几个反例验一验，见识会更扎实。"},
    {"摩羯座", kSteadyMindText},
    {"双鱼座",
     "智商： 75。 用画面和感觉思考，道理要变成一个场景、一段故事，才真正进得了心里。"
     "学习状态跟着心情走，心情好时一晚上能读完一本书，低落时一页也看不进。公式和步骤是难点，不妨画成图、编成口诀，学起来会顺手得多。"},
};

constexpr std::string_view kUnknownSignText = "请听下回分解!";

}  // namespace

std::string_view SignIqText(std::string_view signName) {
  for (const SignIqEntry& entry : kSignIqTable) {
    if (entry.signName == signName) return entry.text;
  }
  return kUnknownSignText;
}

}  // namespace qorvane
