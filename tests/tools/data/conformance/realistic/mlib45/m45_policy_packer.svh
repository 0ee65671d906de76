// The packer: fields go into a byte queue most significant byte first, by streaming
// concatenations; unpacking reads them back in the same order.

class m45_packer;
  byte unsigned m_bytes[$];
  int unsigned m_get_index;
  bit big_endian = 1;

  function void reset();
    m_bytes.delete();
    m_get_index = 0;
  endfunction

  function int unsigned get_packed_size();
    return m_bytes.size();
  endfunction

  // The value's low SIZE bits, rounded up to whole bytes.
  function void put_bits(logic [M45_MAX_STREAM_BITS-1:0] value, int size);
    int nbytes = (size + 7) / 8;
    byte unsigned chunk[];
    chunk = new[nbytes];
    for (int i = 0; i < nbytes; i++) chunk[nbytes - 1 - i] = value[8 * i +: 8];
    if (!big_endian) chunk = {<<8{chunk}};
    foreach (chunk[i]) m_bytes.push_back(chunk[i]);
  endfunction

  function logic [M45_MAX_STREAM_BITS-1:0] get_bits(int size);
    int nbytes = (size + 7) / 8;
    logic [M45_MAX_STREAM_BITS-1:0] value = '0;
    byte unsigned chunk[] = new[nbytes];
    for (int i = 0; i < nbytes; i++) chunk[i] = m_get_index < m_bytes.size() ? m_bytes[m_get_index++] : 8'h00;
    if (!big_endian) chunk = {<<8{chunk}};
    foreach (chunk[i]) value = (value << 8) | chunk[i];
    return value;
  endfunction

  // A string, its characters then a zero byte.
  function void put_string(string s);
    byte unsigned chars[] = new[s.len()];
    foreach (chars[i]) chars[i] = s.getc(i);
    m_bytes = {m_bytes, chars, 8'h00};
  endfunction

  function string get_string();
    string s = "";
    while (m_get_index < m_bytes.size() && m_bytes[m_get_index] != 0) begin
      s = {s, string'(m_bytes[m_get_index])};
      m_get_index++;
    end
    m_get_index++;
    return s;
  endfunction

  function void put_bytes(const ref byte unsigned data[$]);
    m_bytes = {m_bytes, data};
  endfunction

  // Streams a whole 64-bit word with the bytes in the other order.
  function void put_word_swapped(bit [63:0] word);
    byte unsigned b[8];
    {<<8{b}} = word;
    foreach (b[i]) m_bytes.push_back(b[i]);
  endfunction

  function bit [63:0] get_word_swapped();
    byte unsigned b[8];
    foreach (b[i]) b[i] = m_bytes[m_get_index++];
    return {<<8{b}};
  endfunction

  function void get_bytes(ref byte unsigned data[$]);
    data = m_bytes[m_get_index:$];
    m_get_index = m_bytes.size();
  endfunction

  function string image();
    return $sformatf("%p", m_bytes);
  endfunction
endclass
