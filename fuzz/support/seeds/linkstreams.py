#!/usr/bin/env python3
"""Seed corpora of the targets that read a sensor's link or its discovery replies: tcpclient, firmwarebox and
devicelist. Run from the repository's root; it rewrites the three corpus folders' files of the names below."""
import json
import math
import os
import struct

MAX_PAYLOAD = 1300


def compact(message):
    return json.dumps(message, separators=(',', ':'), ensure_ascii=False).encode('utf-8')


def packet(payload, count, number, json_len):
    header = bytearray(50)
    header[0:4] = struct.pack('<I', 0xCDAB55AA)
    header[7:9] = struct.pack('<H', len(payload))
    header[9:13] = struct.pack('<I', count)
    header[13:17] = struct.pack('<I', number)
    header[17:21] = struct.pack('<I', json_len)
    body = bytes(header) + payload
    return body + struct.pack('<H', sum(body) & 0xFF)


def frame(message, tail=b''):
    """A JSON object (or raw bytes) with an optional binary tail, cut into packets as the sensor cuts it."""
    data = message if isinstance(message, bytes) else compact(message)
    json_len = len(data)
    data += tail
    count = math.ceil(len(data) / MAX_PAYLOAD)
    size = min(math.ceil(len(data) / count), MAX_PAYLOAD)
    return b''.join(packet(data[i * size:(i + 1) * size], count, i, json_len) for i in range(count))


def deep(levels):
    value = {'Leaf': 1}
    for i in range(levels):
        value = {'Next': value} if i % 2 else [value, i]
    return value


def write(target, name, data):
    folder = os.path.join('fuzz', target, 'corpus')
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), 'wb') as out:
        out.write(data)


HEARTBEAT = {'Order': 'HeartBeat'}
UPGRADE_HEARTBEAT = {'Order': 'HeartBeat', 'memTotal': '2G'}


def report(end, sub, text):
    return {'Order': 'CommValUpgrade', 'CommKeyUpgradeEndCode': end, 'CommKeyUpgradeSubCode': sub,
            'CommKeyUpgradeEndMsg': text}


def storage(available):
    return {'Order': 'GetStorageInfo', 'StorageInfo': {'TotalSize': 8e9, 'AvailableSize': available}}


def tcpclient():
    # selector: bit 0 the sensor closes the link after sending, bit 1 the upgrade link, bit 2 the caller disconnects
    get = {'Order': 'Transmit', 'Content': {'Order': 'Get', 'ConcreteRequest': {'CurrentProjectId': ''}},
           'CommuniInfo': {'IpAddr': '127.0.0.1'}}
    reply = {'Order': 'Get', 'ConcreteReply': {'CurrentProjectId': '{p}', 'ProjectIndexList': [{'Uuid': '{p}',
                                                                                               'Name': 'one'}]}}
    push = {'Order': 'Push', 'ResultInfo': {'Order': 'Push', 'PictureMark': 7, 'Result': [{'Id': 1, 'Ok': True}]}}
    picture = bytes((x * 7) & 0xFF for x in range(640 * 48))
    file_send = {'Order': 'CommValUpgrade', 'CommKeyUpgradeProcess': 'CommValUpgradeFileSend',
                 'CommKeyUpgradeFilePath': '{file}'}
    def seed(selector, request, stream):
        return bytes([selector]) + (request if isinstance(request, bytes) else compact(request)) + b'\n' + stream

    write('tcpclient', 'heartbeat-and-reply', seed(0, get, frame(HEARTBEAT) + frame(reply)))
    write('tcpclient', 'closed-after-reply', seed(1, get, frame(reply)))
    write('tcpclient', 'disconnected-while-pushing', seed(4, get, frame(push, picture) * 3))
    write('tcpclient', 'pictures-then-closed', seed(5, push, frame(push, picture) + frame(HEARTBEAT)))
    write('tcpclient', 'upgrade-file-sent', seed(2, file_send, frame(UPGRADE_HEARTBEAT)
                                                  + frame({'Order': 'CommValUpgrade',
                                                           'CommKeyUpgradeProcess': 'CommValFileSendStart'})
                                                  + frame(report(0, 1, 'file received'))))
    write('tcpclient', 'upgrade-reports-then-closed', seed(3, {'Order': 'CommValUpgrade',
                                                               'CommKeyUpgradeProcess': 'CommValUpgradeReq',
                                                               'CommKeyUpgradeFileSize': 2000},
                                                           frame(report(0, 3, 'upgrading')) + frame(report(1, 0, 'done'))))
    write('tcpclient', 'request-not-json', seed(0, b'{"Order":', frame(reply)))
    write('tcpclient', 'request-for-another-port', seed(0, dict(get, CommuniInfo={'PortCode': 'other'}), b''))
    write('tcpclient', 'message-without-order', seed(0, get, frame({'Content': {'Name': 'x'}}) + frame(b'not json')))
    write('tcpclient', 'garbage-and-cut', seed(1, get, b'\x00\xaaU\xab' * 40 + frame(reply) + frame(reply)[:90]))
    bad_sum = bytearray(frame(reply))
    bad_sum[-2] ^= 0x5A
    write('tcpclient', 'bad-checksum', seed(0, get, bytes(bad_sum) + frame(HEARTBEAT)))
    write('tcpclient', 'deep-reply', seed(0, get, frame({'Order': 'Get', 'ConcreteReply': deep(60)})))
    write('tcpclient', 'deep-request', seed(0, {'Order': 'Transmit', 'Content': {'Order': 'Set', 'Value': deep(60)}},
                                            frame(HEARTBEAT)))
    names = [{'Uuid': '{%05d}' % i, 'Name': 'project %d' % i, 'Note': 'n' * 40} for i in range(6000)]
    write('tcpclient', 'large-reply', seed(0, get, frame({'Order': 'Get', 'ConcreteReply': {'ProjectIndexList':
                                                                                            names}})))
    write('tcpclient', 'large-picture', seed(4, get, frame(push, bytes(range(256)) * 2400)))


def firmwarebox():
    # selector: bit 0 the sensors close every link after sending, bit 1 the main port refuses the space check's links,
    # bit 2 the upgrade port refuses the upgrade links
    start = {'Order': 'CommValUpgrade', 'CommKeyUpgradeProcess': 'CommValFileSendStart',
             'CommKeyUpgradeFilePath': '/tmp/sub0.upg'}
    def seed(selector, *messages):
        return bytes([selector]) + b''.join(m if isinstance(m, bytes) else frame(m) for m in messages)

    write('firmwarebox', 'upgrade-done', seed(0, storage(4.5e9), UPGRADE_HEARTBEAT, start, report(0, 1, 'file received'),
                                              report(0, 3, 'upgrading'), report(1, 0, 'upgrade done')))
    write('firmwarebox', 'too-little-space', seed(0, storage(10)))
    write('firmwarebox', 'no-storage-answer', seed(0, UPGRADE_HEARTBEAT))
    write('firmwarebox', 'failure-report', seed(0, storage(4.5e9), UPGRADE_HEARTBEAT, report(-1, 48, 'UC48')))
    write('firmwarebox', 'stage-and-progress', seed(0, storage(4.5e9), UPGRADE_HEARTBEAT, report(101, 2, 'writing'),
                                                    report(0, 13, 'ext4'), HEARTBEAT, HEARTBEAT))
    write('firmwarebox', 'links-closed', seed(1, storage(4.5e9), UPGRADE_HEARTBEAT))
    write('firmwarebox', 'connect-refused', seed(0, storage(4.5e9), {'Order': 'Response', 'CommuniInfo':
                                                                      {'ConnectInfo': 1},
                                                                      'MessageInfo': {'Msgcode': -3}}))
    write('firmwarebox', 'space-check-refused', seed(2, UPGRADE_HEARTBEAT, report(1, 0, 'upgrade done')))
    write('firmwarebox', 'upgrade-link-refused', seed(4, storage(4.5e9)))
    write('firmwarebox', 'every-link-refused', seed(6))
    write('firmwarebox', 'odd-types', seed(0, {'Order': 'GetStorageInfo', 'StorageInfo': {'AvailableSize': 'lots'}},
                                           {'Order': 'HeartBeat', 'memTotal': 2},
                                           {'Order': 'CommValUpgrade', 'CommKeyUpgradeEndCode': '1',
                                            'CommKeyUpgradeSubCode': [], 'CommKeyUpgradeEndMsg': 5}))
    write('firmwarebox', 'deep-report', seed(0, storage(4.5e9), UPGRADE_HEARTBEAT,
                                             dict(report(0, 1, 'x'), CommKeyUpgradeEndMsg=deep(60))))
    write('firmwarebox', 'large-report', seed(0, storage(4.5e9), UPGRADE_HEARTBEAT,
                                              report(102, 1, '\u5347\u7ea7' * 60000)))
    write('firmwarebox', 'garbage-between', seed(0, b'\xaaU\xab\xcd' + b'\x01' * 300, storage(4.5e9),
                                                 b'\x00' * 77, UPGRADE_HEARTBEAT, frame(report(1, 0, 'done'))[:70]))


def devicelist():
    def reply(number, **change):
        content = {'Method': 'BroadcastInfo', 'Ip': '192.0.2.%d' % (10 + number), 'Mac': '02:00:00:00:00:%02x' % number,
                   'SerialNumber': 'SN%04d' % number, 'Id': 'Sensor-%d' % number, 'Firmware': 'V1.0',
                   'realType': 'MXT-100', 'NetMask': '255.255.255.0', 'Status': 0}
        content.update({k: v for k, v in change.items() if k != 'Ip_req'})
        message = {'Order': 'DeviceSearch', 'Ip_req': change.get('Ip_req', '192.0.2.1'), 'Content': content}
        if message['Ip_req'] is None:
            del message['Ip_req']
        return compact(message)

    def seed(*lines):
        return b'\n'.join(line if isinstance(line, bytes) else line.encode() for line in lines)

    write('devicelist', 'two-sensors-connected', seed(reply(1), reply(2), 'connect 0', reply(1), reply(1, Status=1),
                                                      'disconnect 0', reply(1)))
    write('devicelist', 'aged-offline-and-dropped', seed(reply(1), reply(2), 'connect 1', *(['tick'] * 5), reply(1),
                                                         *(['tick'] * 16)))
    write('devicelist', 'address-and-name-change', seed(reply(1), 'connect 0', reply(1, Ip='192.0.2.99'),
                                                        reply(1, Id='Renamed'), 'disconnect 0', reply(1)))
    write('devicelist', 'legacy-and-another-pc', seed(reply(1, Ip_req=None), reply(2, Ip_req='203.0.113.5'),
                                                      reply(3, Ip_req='198.51.100.1'), reply(4, Status=-1)))
    write('devicelist', 'other-subnet-and-groups', seed(reply(1, Ip='10.1.2.3'), reply(2, strGroupId='g', bGroupEn=True,
                                                                                      bGroupHost=True,
                                                                                      iGroupDeviceNum=3,
                                                                                      strGroupHostIp='192.0.2.12'),
                                                        reply(2, bGroupHost=False, iGroupConnect=1)))
    write('devicelist', 'hidden-behind-workspace', seed(reply(1), reply(2), 'connect 0', 'hide', reply(2),
                                                        reply(1, Status=1), 'tick', 'show', reply(2)))
    write('devicelist', 'same-serial-other-mac', seed(reply(1), reply(1, Mac='02:00:00:00:00:ff'),
                                                      reply(1, ExSerialNumber='EX1'), reply(2, ExSerialNumber='EX1')))
    write('devicelist', 'not-replies', seed(b'{"Order":"DeviceSearch","Content":{"Method":"SetIp"}}', b'[1,2]',
                                            b'{"Order":', b'connect x', b'connect 99', b'disconnect -1', reply(1)))
    write('devicelist', 'deep-reply', seed(reply(1, Firmware=deep(60), Extra=deep(60))))
    write('devicelist', 'many-sensors', seed(*[reply(i, Ip='192.0.2.%d' % (i % 250 + 2),
                                                     Mac='02:00:00:00:%02x:%02x' % (i // 256, i % 256))
                                               for i in range(300)], 'connect 150', 'tick', 'tick', 'tick', 'tick'))
    write('devicelist', 'large-reply', seed(reply(1, Id='N' * 200000, ModelDetail='M' * 100000)))


if __name__ == '__main__':
    tcpclient()
    firmwarebox()
    devicelist()
