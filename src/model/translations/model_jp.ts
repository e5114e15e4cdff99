<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="zh_CN">
<context>
    <name>ConfigData</name>
    <message>
        <source>id 不可为空</source>
        <translation>id は空にできません</translation>
    </message>
    <message>
        <source>方案名称不可为空</source>
        <translation>プロジェクト名は空にできません</translation>
    </message>
    <message>
        <source>time 不可为空</source>
        <translation>time は空にできません</translation>
    </message>
    <message>
        <source>Gain 参数错误，不在有效范围内</source>
        <translation>Gain パラメータが有効範囲外です</translation>
    </message>
    <message>
        <source>Focus 参数错误，不在有效范围内</source>
        <translation>Focus パラメータが有効範囲外です</translation>
    </message>
    <message>
        <source>FlashLight 参数错误，不在有效范围内</source>
        <translation>FlashLight パラメータが有効範囲外です</translation>
    </message>
    <message>
        <source>触发持续时间 参数错误，不在有效范围内</source>
        <translation>トリガー持続時間 パラメータが有効範囲外です</translation>
    </message>
    <message>
        <source>触发延时 参数错误，不在有效范围内</source>
        <translation>トリガー遅延 パラメータが有効範囲外です</translation>
    </message>
    <message>
        <source>currentTemplateId 不可为空</source>
        <translation>currentTemplateId は空にできません</translation>
    </message>
    <message>
        <source>模板图片参数不可为空</source>
        <translation>テンプレート画像は空にできません</translation>
    </message>
    <message>
        <source>tool id 不可为空</source>
        <translation>tool id は空にできません</translation>
    </message>
    <message>
        <source>tool name 不可为空</source>
        <translation>tool name は空にできません</translation>
    </message>
    <message>
        <source>tool pattern 不可为空</source>
        <translation>tool pattern は空にできません</translation>
    </message>
    <message>
        <source>请检查通信输入内容。(%1)不是合法的表达</source>
        <translation>通信の入力内容を確認してください。(%1)は有効な式ではありません</translation>
    </message>
    <message>
        <source>光源触发线与IOOUT线冲突</source>
        <translation>光源トリガーラインがIOOUTラインと競合しています</translation>
    </message>
    <message>
        <source>IOOUT线与光源触发线冲突</source>
        <translation>IOOUTラインが光源トリガーラインと競合しています</translation>
    </message>
    <message>
        <source>触发字符串</source>
        <translation>トリガー文字列</translation>
    </message>
    <message>
        <source>方案的切换字符串</source>
        <translation>プロジェクトの切替文字列</translation>
    </message>
    <message>
        <source>当前方案的输出触发字符串</source>
        <translation>現在のプロジェクトの出力トリガー文字列</translation>
    </message>
    <message>
        <source>输出触发字符串</source>
        <translation>出力トリガー文字列</translation>
    </message>
    <message>
        <source>当前方案的触发字符串</source>
        <translation>現在のプロジェクトのトリガー文字列</translation>
    </message>
    <message>
        <source>切换字符串</source>
        <translation>切替文字列</translation>
    </message>
    <message>
        <source>其他方案的切换字符串</source>
        <translation>他のプロジェクトの切替文字列</translation>
    </message>
    <message>
        <source>方案的触发字符串</source>
        <translation>プロジェクトのトリガー文字列</translation>
    </message>
    <message>
        <source>方案的输出触发字符串</source>
        <translation>プロジェクトの出力トリガー文字列</translation>
    </message>
    <message>
        <source>方案</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>方案%1</source>
        <translation>プロジェクト%1</translation>
    </message>
    <message>
        <source>位置修正</source>
        <translation>位置補正</translation>
    </message>
    <message>
        <source>图案检测</source>
        <translation>パターン検出</translation>
    </message>
    <message>
        <source>图案有无</source>
        <translation>パターン有無</translation>
    </message>
    <message>
        <source>图案计数</source>
        <translation>パターンカウント</translation>
    </message>
    <message>
        <source>图案定位</source>
        <translation>パターン位置決め</translation>
    </message>
    <message>
        <source>圆定位</source>
        <translation>円位置決め</translation>
    </message>
    <message>
        <source>圆查找</source>
        <translation>円検出</translation>
    </message>
    <message>
        <source>直线查找</source>
        <translation>直線検出</translation>
    </message>
    <message>
        <source>斑点检测</source>
        <translation>ブロブ検出</translation>
    </message>
    <message>
        <source>灰度分类</source>
        <translation>グレー分類</translation>
    </message>
    <message>
        <source>灰度面积</source>
        <translation>グレー面積</translation>
    </message>
    <message>
        <source>圆修正</source>
        <translation>円補正</translation>
    </message>
    <message>
        <source>直线修正</source>
        <translation>直線補正</translation>
    </message>
    <message>
        <source>补偿纠偏</source>
        <translation>オフセット補正</translation>
    </message>
    <message>
        <source>边缘有无</source>
        <translation>エッジ有無</translation>
    </message>
    <message>
        <source>斑点有无</source>
        <translation>ブロブ有無</translation>
    </message>
    <message>
        <source>斑点计数</source>
        <translation>ブロブカウント</translation>
    </message>
    <message>
        <source>宽度检测</source>
        <translation>幅検出</translation>
    </message>
    <message>
        <source>边缘计数</source>
        <translation>エッジカウント</translation>
    </message>
    <message>
        <source>圆有无</source>
        <translation>円有無</translation>
    </message>
    <message>
        <source>字符识别</source>
        <translation>文字認識</translation>
    </message>
    <message>
        <source>读码</source>
        <translation>コード読み取り</translation>
    </message>
    <message>
        <source>颜色面积</source>
        <translation>カラー面積</translation>
    </message>
    <message>
        <source>颜色识别</source>
        <translation>カラー認識</translation>
    </message>
    <message>
        <source>异常识别</source>
        <translation>異常認識</translation>
    </message>
    <message>
        <source>%1%2</source>
        <extracomment>A new tool&apos;s default name: %1 the tool type&apos;s name, %2 its number.</extracomment>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>OutputStateData</name>
    <message>
        <source>距离</source>
        <translation>距離</translation>
    </message>
</context>
</TS>
