-- Readings of mobile numbers, keyed by the last four digits mod 80.
create table shouji(num text not null primary key, title text, jx text, content text);

-- One light-hearted reading per key "0" to "79". The verdict jx is one of
-- 吉, 凶, 吉带凶 (good with a catch) and 凶带吉 (bad with a silver lining).
-- The title agrees with the verdict: a mixed reading opens with its main side
-- and turns to the other, in its own words. No two rows share a title or say
-- the same thing: each key has a theme of its own (work, money, family,
-- friends, study, travel, temper, habits).
insert into shouji values('0', '圆满如意', '吉', '诸事圆满，像十五的月亮一样明亮，家人、事业和朋友样样称心。');
insert into shouji values('1', '鸿运当头', '吉', '机会一个接一个地来敲门，只要大胆伸手，好运自然落进口袋。');
insert into shouji values('2', '马虎大意', '凶', '做事常常差最后一点细心，小疏忽惹出大麻烦。交出去之前再检查一遍，能省下许多返工。');
insert into shouji values('3', '步步高升', '吉', '事业一级一级往上走，努力都会被看见，升职加薪的好消息可能就在路上。');
insert into shouji values('4', '波折重重', '凶', '计划常被意外打乱，多准备一个备用方案，遇事别着急，慢慢来。');
insert into shouji values('5', '福禄双全', '吉', '财运和人缘都不错，付出总有回报，生活有滋有味。');
insert into shouji values('6', '安居乐业', '吉', '住得舒心，工作安稳，日子像一杯温茶，平淡却踏实。');
insert into shouji values('7', '刚毅果断', '吉带凶', '做事干脆利落，常能先人一步。只是脾气硬了些，容易和人硬碰硬，刚中带柔，路会更好走。');
insert into shouji values('8', '勤勉有成', '吉', '肯吃苦、肯钻研，手上的功夫越练越硬，渐渐成了同行眼里的行家。');
insert into shouji values('9', '浮沉不定', '凶', '运势像坐过山车，起起落落让人心累。稳住心态、量入为出最要紧。');
insert into shouji values('10', '为人作嫁', '凶', '辛辛苦苦忙了一场，功劳却常常记在别人名下。做事留个记录，该说明的时候大方说明。');
insert into shouji values('11', '花好月圆', '吉', '感情运不错，单身的容易遇到合拍的人，有伴的感情更加甜蜜稳定。');
insert into shouji values('12', '时机未到', '凶', '条件还不成熟，急着出手容易碰钉子。耐心等一等，把准备做足，机会来时才接得住。');
insert into shouji values('13', '口才出众', '吉', '能说会道，讲起话来有条有理，演讲、谈判、主持都能让你大放光彩。');
insert into shouji values('14', '聚少离多', '凶', '奔波在外的时间多，陪伴家人朋友的时间少，记得常打电话报个平安。');
insert into shouji values('15', '德高望重', '吉', '为人厚道，口碑极佳，身边的人都愿意信赖你、帮助你。');
insert into shouji values('16', '贵人扶持', '吉', '关键时刻总有人拉你一把。多结善缘，好运会像雪球一样越滚越大。');
insert into shouji values('17', '突破万难', '吉带凶', '再难的关你也闯得过去，这是你的福气。代价是常常累得不轻，别忘了给自己留出喘口气的时间。');
insert into shouji values('18', '声名鹊起', '吉', '做出的成绩渐渐被更多人知道，名气和机会结伴而来。');
insert into shouji values('19', '磕磕绊绊', '凶', '走路爱看手机，磕着碰着是常事，家里的杯子碗碟也没少摔。抬头看路，东西放稳放好，许多小伤小损都能免掉。');
insert into shouji values('20', '华而不实', '凶', '话说得漂亮，落到实处的却不多，别人难免打个问号。少许诺，多动手，本事自然会被看见。');
insert into shouji values('21', '独当一面', '吉', '有主见、有担当，交给你的事不用别人操心，常被委以重任。');
insert into shouji values('22', '秋草逢霜', '凶', '热情容易被泼冷水，做事常遇冷场。暂时低调一些，积蓄力量为上。');
insert into shouji values('23', '旭日东升', '吉', '像早晨的太阳一样蒸蒸日上，换新工作也好，去新城市也好，新的开始充满希望。');
insert into shouji values('24', '财源广进', '吉', '财运亨通，收入渠道多多，记得存下一点留给将来。');
insert into shouji values('25', '聪明有余', '吉带凶', '头脑灵活，主意多多，常能想到别人想不到的办法。可惜有时自作聪明，多听听旁人的意见会更稳妥。');
insert into shouji values('26', '险中有机', '凶带吉', '日子不太平静，意外时有发生。好在乱局里常藏着别人看不到的机会，沉得住气，就能转危为安。');
insert into shouji values('27', '固执己见', '凶', '太相信自己的判断，听不进劝，容易在小事上吃亏。谦虚一点，运气自会好转。');
insert into shouji values('28', '是非缠身', '凶', '容易被卷进别人的争执。说话谨慎些，少掺和八卦，远离是非之地。');
insert into shouji values('29', '智勇双全', '吉', '有智慧也有胆识，面对挑战从容不迫，是朋友眼中最靠谱的那一个。');
insert into shouji values('30', '利中有弊', '吉带凶', '机会不少，好处背后却常附着条件。签字、付款之前把细则看清楚，就能多得少失。');
insert into shouji values('31', '喜事临门', '吉', '近来喜事不断，也许是升学、添丁，或是一场盼了很久的团聚。');
insert into shouji values('32', '宝马金鞍', '吉', '好运从天而降，常有意外之喜，抓住机会就能更上一层楼。');
insert into shouji values('33', '家门昌隆', '吉', '家运兴旺，一家人齐心协力，日子越过越红火。');
insert into shouji values('34', '钱包漏风', '凶', '冲动消费的苗头明显，钱来得快去得也快。大额开销前请三思。');
insert into shouji values('35', '性情温和', '吉', '脾气好、心胸宽，和谁都处得来，很少与人结怨，走到哪里都受欢迎。');
insert into shouji values('36', '风浪不息', '凶', '出门常遇风雨，车船晚点、票难买，行程一改再改。出远门前多留出余量，备好雨具和常用的东西。');
insert into shouji values('37', '权威显达', '吉', '说话有分量，大家遇事都愿意听听你的意见，适合出面组织和协调。');
insert into shouji values('38', '另辟蹊径', '凶带吉', '正路上的进展慢了些，让人着急。换一条路却可能别有洞天，文学、艺术或手艺上的兴趣，值得认真经营。');
insert into shouji values('39', '富贵荣华', '吉', '手头宽裕，不必为生计发愁，还有余力帮衬亲友。');
insert into shouji values('40', '投机失利', '凶', '想走捷径往往得不偿失，踏踏实实做事才是正道。');
insert into shouji values('41', '学业有成', '吉', '脑子灵，肯用功，考试、进修、考证常有好成绩，读书的回报来得比别人快。');
insert into shouji values('42', '多才少成', '凶带吉', '样样都会一点，却少有一样拿得出手，眼下难免吃亏。选准一个方向深耕下去，后来居上并不难。');
insert into shouji values('43', '强颜欢笑', '凶', '外表风光，心里却有不少烦恼。多和知心朋友聊聊，别把压力都憋在心里。');
insert into shouji values('44', '口舌之争', '凶', '一言不合就容易争起来，伤了和气又误了事。话到嘴边留三分，很多矛盾会自己化解。');
insert into shouji values('45', '一帆风顺', '吉', '出门远行多顺利，车船准点，住处称心，旅途中还常有意外的好风景。');
insert into shouji values('46', '水土不服', '凶', '换了新环境总要别扭好一阵子，新学校、新单位都不容易适应。多主动结识身边的人，熟悉起来会快一些。');
insert into shouji values('47', '开花结果', '吉', '耕耘多时终于迎来收获，事业和感情都有好消息。');
insert into shouji values('48', '智谋过人', '吉', '足智多谋，常能给别人出好主意，很适合做参谋和顾问。');
insert into shouji values('49', '树大招风', '吉带凶', '能力出众，容易成为众人的焦点，也难免招来几句闲话。做事低调一点，成绩自己会说话。');
insert into shouji values('50', '先甜后苦', '吉带凶', '感情开头甜蜜热烈，相处久了，小摩擦渐渐多起来。遇事互相体谅，别翻旧账，甜味才留得住。');
insert into shouji values('51', '吃亏是福', '凶带吉', '眼下常是吃亏的那一个，心里难免不平。不过你攒下的人情和口碑，日后都会加倍回到你身边。');
insert into shouji values('52', '高瞻远瞩', '吉', '眼光长远，善于把握趋势，做规划、管钱财都颇有心得。');
insert into shouji values('53', '清贫自乐', '凶带吉', '手头常常不太宽裕，花钱得精打细算。难得的是你心态乐观，日子清贫，笑声却不少。');
insert into shouji values('54', '辛苦劳碌', '凶', '事事亲力亲为，容易累坏自己。学会分工合作，才能轻松前进。');
insert into shouji values('55', '根基不稳', '凶', '底子打得不够扎实，后面的事就容易摇晃。回头补一补基本功，比急着往前冲更要紧。');
insert into shouji values('56', '半途而废', '凶', '容易三分钟热度，好计划常常没了下文。给自己找个监督的伙伴吧。');
insert into shouji values('57', '寒梅傲雪', '凶带吉', '要经历的考验不少，日子偏冷清。压力却也磨出了你的韧劲，像腊月的梅花，天越冷开得越香。');
insert into shouji values('58', '大器晚成', '凶带吉', '早年运势平平，越往后越顺。耐心积累，成就会在后半程绽放。');
insert into shouji values('59', '犹豫不决', '凶', '瞻前顾后，常常错过好时机。果断一点，机会就不会悄悄溜走。');
insert into shouji values('60', '迷雾重重', '凶', '方向不太明朗，做事容易走弯路。多向有经验的人请教，雾会慢慢散开。');
insert into shouji values('61', '福泽绵长', '吉', '福气细水长流，不求一时风光，却能安安稳稳享用一辈子。');
insert into shouji values('62', '手忙脚乱', '凶', '事情扎堆而来，容易顾此失彼。列个清单，一件一件来。');
insert into shouji values('63', '龙马精神', '吉', '精力充沛，很少被小病小痛打扰，做起事来劲头十足。');
insert into shouji values('64', '独木难支', '凶', '习惯单打独斗，遇到难题时缺少帮手。多交几个朋友，路会宽很多。');
insert into shouji values('65', '心想事成', '吉', '想要的东西往往不用费太大周折就能得到，许下的小愿望常常一个个实现。');
insert into shouji values('66', '左右为难', '凶', '夹在亲友之间两头受气，帮谁都不是。说出自己的真实想法，往往比硬撑着和稀泥更能解决问题。');
insert into shouji values('67', '通达顺利', '吉', '办手续、谈合作常常一次就成，出门办事也常遇热心人。');
insert into shouji values('68', '巧思妙想', '吉', '点子多、手也巧，适合动手创造，常能把想法变成现实。');
insert into shouji values('69', '坐立不安', '凶', '心里总有事放不下，容易焦虑。多运动、早睡觉，心会慢慢安定下来。');
insert into shouji values('70', '冷清寂寞', '凶', '身边热闹少了一点，偶尔会觉得孤单。主动约朋友出门走走吧。');
insert into shouji values('71', '有惊无险', '凶带吉', '常遇到让人捏一把汗的时刻，事情却总能在最后关头化险为夷。提前做好准备，就不必每次都心惊胆战。');
insert into shouji values('72', '高朋满座', '吉带凶', '朋友遍天下，机会也跟着朋友来。只是应酬太多，容易累着身体、耽误正事，热闹之余要懂得推辞。');
insert into shouji values('73', '志高力微', '凶带吉', '雄心不小，能力暂时还跟不上，眼下常觉吃力。先把手头的事做好，实力到了，机会自然会来。');
insert into shouji values('74', '竹篮打水', '凶', '方法不对时越努力越心累。停下来想一想，换个办法试试。');
insert into shouji values('75', '平安是福', '吉', '不求大富大贵，但求平平安安，知足常乐的心态会招来好运。');
insert into shouji values('76', '承诺落空', '凶', '事情一多，就容易忘了答应别人的事，时间久了难免失信于人。随手记下来，说到做到，口碑自然会好。');
insert into shouji values('77', '否极泰来', '凶带吉', '眼下诸事不顺，好在坏运气已到了尽头，再坚持一阵，局面就会慢慢松动。');
insert into shouji values('78', '好事多磨', '吉带凶', '好事会来，只是要多等一等、多跑几趟。沉住气别放弃，该是你的终归是你的。');
insert into shouji values('79', '塞翁失马', '凶带吉', '看似丢了一样东西，日后回头看，可能正是躲过了一场麻烦。得失别看得太早，心宽一点，转机就在后头。');
