// A bus transaction: the item sequences send, drivers execute and scoreboards compare.

class m46_item extends m46_object;
  rand m46_dir_e dir;
  rand m46_addr_t addr;
  rand m46_data_t data;
  rand bit [3:0] tag;
  int seq_id = -1;
  time issued;
  bit error;

  `m46_register(m46_item)

  constraint c_dir { dir != M46_IDLE; }
  constraint c_align { addr[1:0] == 2'b00; }

  function new(string name = "m46_item");
    super.new(name);
  endfunction

  function int get_key();
    return tag;
  endfunction

  virtual function string convert2string();
    return $sformatf("%s %s @%h = %h tag %0d", get_name(), dir.name(), addr, data, tag);
  endfunction

  protected virtual function void do_copy(m46_object rhs);
    m46_item that;
    if (!$cast(that, rhs)) return;
    dir = that.dir;
    addr = that.addr;
    data = that.data;
    tag = that.tag;
    seq_id = that.seq_id;
  endfunction

  protected virtual function bit do_compare(m46_object rhs, inout string why);
    m46_item that;
    if (!$cast(that, rhs)) begin
      why = "not an item";
      return 0;
    end
    if (dir != that.dir) why = $sformatf("dir %s/%s", dir.name(), that.dir.name());
    else if (addr != that.addr) why = $sformatf("addr %h/%h", addr, that.addr);
    else if (dir == M46_READ && data != that.data) why = $sformatf("data %h/%h", data, that.data);
    return why == "";
  endfunction

  virtual function m46_object clone();
    m46_item it = new(get_name());
    it.copy(this);
    return it;
  endfunction
endclass

typedef m46_sb_inorder #(m46_item, m46_cmp_object #(m46_item)) m46_item_sb;
typedef m46_sb_ooo #(m46_item, int, m46_cmp_object #(m46_item)) m46_item_ooo_sb;
typedef m46_sb_inorder #(m46_data_t, m46_cmp_masked #(m46_data_t, 32'h00ff_ffff)) m46_data_sb;
