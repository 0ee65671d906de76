// The generic payload: command, address, data and byte enables with their lengths, a
// streaming width, a response status and the extensions, with its pack, compare and print.

class m45_tlm_generic_payload extends m45_object;
  rand bit [63:0] m_address;
  rand m45_tlm_command_e m_command;
  rand byte unsigned m_data[];
  rand int unsigned m_length;
  rand m45_tlm_response_e m_response_status;
  bit m_dmi;
  rand byte unsigned m_byte_enable[];
  rand int unsigned m_byte_enable_length;
  rand int unsigned m_streaming_width;

  protected m45_tlm_extension_base m_extensions[m45_tlm_extension_base];
  local rand m45_tlm_extension_base m_rand_exts[];

  constraint c_lengths {
    m_length inside {[1:64]};
    m_data.size() == m_length;
    m_byte_enable_length <= m_length;
    m_byte_enable_length % 4 == 0 || m_byte_enable_length == m_length;
    m_byte_enable.size() == m_byte_enable_length;
    m_streaming_width == m_length;
    solve m_length before m_byte_enable_length, m_streaming_width;
  }
  constraint c_response { soft m_response_status == M45_TLM_INCOMPLETE_RESPONSE; }
  constraint c_align { m_command != M45_TLM_IGNORE -> m_address[1:0] == 2'b00; }

  `m45_object_utils(m45_tlm_generic_payload)

  function new(string name = "");
    super.new(name);
    m_command = M45_TLM_IGNORE;
    m_response_status = M45_TLM_INCOMPLETE_RESPONSE;
  endfunction

  function void set_command(m45_tlm_command_e command);
    m_command = command;
  endfunction
  function m45_tlm_command_e get_command();
    return m_command;
  endfunction
  function bit is_read();
    return m_command == M45_TLM_READ;
  endfunction
  function bit is_write();
    return m_command == M45_TLM_WRITE;
  endfunction
  function void set_address(bit [63:0] addr);
    m_address = addr;
  endfunction
  function bit [63:0] get_address();
    return m_address;
  endfunction
  function void set_data(ref byte unsigned data[]);
    m_data = data;
  endfunction
  function void get_data(output byte unsigned data[]);
    data = m_data;
  endfunction
  function void set_data_length(int unsigned length);
    m_length = length;
  endfunction
  function int unsigned get_data_length();
    return m_length;
  endfunction
  function void set_response_status(m45_tlm_response_e status);
    m_response_status = status;
  endfunction
  function m45_tlm_response_e get_response_status();
    return m_response_status;
  endfunction
  function bit is_response_ok();
    return int'(m_response_status) > 0;
  endfunction
  function bit is_response_error();
    return !is_response_ok();
  endfunction

  // The response status as written in logs.
  function string get_response_string();
    case (m_response_status)
      M45_TLM_OK_RESPONSE: return "OK";
      M45_TLM_INCOMPLETE_RESPONSE: return "INCOMPLETE";
      M45_TLM_GENERIC_ERROR_RESPONSE: return "GENERIC_ERROR";
      M45_TLM_ADDRESS_ERROR_RESPONSE: return "ADDRESS_ERROR";
      M45_TLM_COMMAND_ERROR_RESPONSE: return "COMMAND_ERROR";
      M45_TLM_BURST_ERROR_RESPONSE: return "BURST_ERROR";
      M45_TLM_BYTE_ENABLE_ERROR_RESPONSE: return "BYTE_ENABLE_ERROR";
    endcase
    return "UNKNOWN";
  endfunction

  // Extensions: one per type, set, read and cleared by the type's handle.
  function m45_tlm_extension_base set_extension(m45_tlm_extension_base ext);
    m45_tlm_extension_base handle = ext.get_type_handle();
    m45_tlm_extension_base old = m_extensions.exists(handle) ? m_extensions[handle] : null;
    m_extensions[handle] = ext;
    return old;
  endfunction

  function m45_tlm_extension_base get_extension(m45_tlm_extension_base ext_handle);
    if (!m_extensions.exists(ext_handle)) return null;
    return m_extensions[ext_handle];
  endfunction

  function void clear_extension(m45_tlm_extension_base ext_handle);
    if (m_extensions.exists(ext_handle)) m_extensions.delete(ext_handle);
  endfunction

  function void clear_extensions();
    m_extensions.delete();
  endfunction

  function int get_num_extensions();
    return m_extensions.num();
  endfunction

  function void pre_randomize();
    int i = 0;
    m_rand_exts = new[m_extensions.num()];
    foreach (m_extensions[h]) m_rand_exts[i++] = m_extensions[h];
  endfunction

  virtual function void do_print(m45_printer printer);
    super.do_print(printer);
    printer.print_string("command", m_command.name());
    printer.print_field("address", m_address, 64);
    printer.print_field("length", m_length, 32, M45_DEC);
    printer.print_array_header("data", m_data.size(), "byte[]");
    foreach (m_data[i]) printer.print_field($sformatf("[%0d]", i), m_data[i], 8);
    printer.print_array_footer();
    printer.print_string("response", get_response_string());
    foreach (m_extensions[h]) printer.print_object(h.get_type_handle_name(), m_extensions[h]);
  endfunction

  virtual function void do_pack(m45_packer packer);
    super.do_pack(packer);
    `m45_pack_enum(packer, m_command)
    `m45_pack_intN(packer, m_address, 64)
    `m45_pack_int(packer, m_length)
    foreach (m_data[i]) `m45_pack_byte(packer, m_data[i])
    `m45_pack_int(packer, m_byte_enable_length)
    foreach (m_byte_enable[i]) `m45_pack_byte(packer, m_byte_enable[i])
    `m45_pack_enum(packer, m_response_status)
  endfunction

  virtual function void do_unpack(m45_packer packer);
    super.do_unpack(packer);
    `m45_unpack_enum(packer, m_command, m45_tlm_command_e)
    `m45_unpack_intN(packer, m_address, 64)
    `m45_unpack_int(packer, m_length)
    m_data = new[m_length];
    foreach (m_data[i]) `m45_unpack_byte(packer, m_data[i])
    `m45_unpack_int(packer, m_byte_enable_length)
    m_byte_enable = new[m_byte_enable_length];
    foreach (m_byte_enable[i]) `m45_unpack_byte(packer, m_byte_enable[i])
    `m45_unpack_enum(packer, m_response_status, m45_tlm_response_e)
  endfunction

  virtual function bit do_compare(m45_object rhs, m45_comparer comparer);
    m45_tlm_generic_payload gp;
    if (!$cast(gp, rhs)) return 0;
    `m45_compare_field(comparer, m_command, gp)
    `m45_compare_field(comparer, m_address, gp)
    `m45_compare_field(comparer, m_length, gp)
    if (m_data != gp.m_data) void'(comparer.compare_string("m_data", $sformatf("%p", m_data), $sformatf("%p", gp.m_data)));
    return super.do_compare(rhs, comparer);
  endfunction

  virtual function void do_copy(m45_object rhs);
    m45_tlm_generic_payload gp;
    super.do_copy(rhs);
    if (!$cast(gp, rhs)) return;
    m_address = gp.m_address;
    m_command = gp.m_command;
    m_data = gp.m_data;
    m_length = gp.m_length;
    m_response_status = gp.m_response_status;
    m_byte_enable = gp.m_byte_enable;
    m_byte_enable_length = gp.m_byte_enable_length;
    m_streaming_width = gp.m_streaming_width;
    m_extensions = gp.m_extensions;
  endfunction

  // The whole payload as one byte stream, by a streaming concatenation of its fields.
  function void to_stream(ref byte unsigned stream[$]);
    stream = {>>8{m_command, m_address, m_length, m_data, m_response_status}};
  endfunction

  function void from_stream(const ref byte unsigned stream[$]);
    m_data = new[stream.size() - 20];
    {>>8{m_command, m_address, m_length, m_data, m_response_status}} = stream;
  endfunction
endclass

typedef m45_tlm_generic_payload m45_tlm_gp;
