// An embedded covergroup whose options are set from class members and a method call of its class, with per-instance naming.
module ze_cg_member_opts;
  class comp_c;
    string m_name;
    int unsigned depth = 4;
    bit [3:0] level;
    function string get_full_name(); return {"top.", m_name}; endfunction
    covergroup cg_level;
      option.per_instance = 1;
      option.name = get_full_name();
      option.comment = m_name;
      option.at_least = depth / 2;
      cp: coverpoint level { bins b[] = {[0:15]}; }
    endgroup
    function new(string name);
      m_name = name;
      cg_level = new();
    endfunction
  endclass
  comp_c c = new("fifo");
endmodule
