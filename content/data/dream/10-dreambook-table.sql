-- The dream book of the 周公解析 and 解梦全书 windows and of `qorvane-cli dream`.
create table dreambook(id integer primary key, category text not null, title text not null unique,
                       keywords text not null, content text not null);

-- One row per dream; the files 20-dream-*.sql that follow fill the table, a
-- file per category, with insert into dreambook(category,title,keywords,content).
--   category  one of 人物 动物 植物 物品 活动 生活 自然 建筑 鬼神 其他; the book
--             shows them in this order
--   title     the dream, "梦见" and what was dreamt: 梦见蛇, 梦见掉牙, 梦见考试迟到;
--             no two rows share one
--   keywords  Chinese search words, separated by spaces: the title's subject,
--             its synonyms and related words (牙齿 掉牙 门牙 for 梦见掉牙); no
--             pinyin, for the program derives the initials (yc for 牙齿) itself
--   content   the interpretation, 60 to 200 characters, in the voice of the old
--             dream books retold in our own words: folklore told as folklore,
--             never death, illness or disaster foretold as a fact, no medical,
--             legal or financial advice, and no sentence that another row says
