// Class parameters whose types come from earlier parameters (a type parameter, a width),
// enum-typed value parameters, local type parameters, specialisations by expressions, and
// parameterised classes implementing parameterised interface classes with their own
// parameters.
package zc_dvp_pkg;
  typedef enum bit [1:0] {M_FIFO, M_LIFO, M_RAND} mode_e;

  interface class zc_put_if #(type T = int);
    pure virtual function bit try_put(T t);
  endclass

  interface class zc_get_if #(type T = int);
    pure virtual function bit try_get(output T t);
  endclass

  class zc_store #(type T = int, T EMPTY = T'(0), int W = 4, bit [W-1:0] INIT = '1, mode_e MODE = M_FIFO)
      implements zc_put_if #(T), zc_get_if #(T);
    localparam type idx_t = logic [W-1:0];
    localparam int unsigned CAP = 1 << W;
    T slots[$];
    idx_t last_idx = INIT;

    virtual function bit try_put(T t);
      if (slots.size() >= CAP) return 0;
      slots.push_back(t);
      last_idx = idx_t'(slots.size() - 1);
      return 1;
    endfunction

    virtual function bit try_get(output T t);
      t = EMPTY;
      if (slots.size() == 0) return 0;
      case (MODE)
        M_FIFO: t = slots.pop_front();
        M_LIFO: t = slots.pop_back();
        default: begin
          int k = $urandom_range(slots.size() - 1);
          t = slots[k];
          slots.delete(k);
        end
      endcase
      return 1;
    endfunction
  endclass

  localparam int BASE_W = 3;
  typedef zc_store #(byte, -8'sd1, BASE_W * 2, 6'h2a, M_LIFO) byte_stack_t;
  typedef zc_store #(.T(string), .EMPTY("none"), .MODE(M_RAND)) name_bag_t;

  class zc_user;
    zc_put_if #(byte) puts[$];
    zc_get_if #(string) gets;
    function new();
      byte_stack_t s = new();
      name_bag_t n = new();
      puts.push_back(s);
      gets = n;
    endfunction
  endclass
endpackage

module zc_dvp_bench;
  import zc_dvp_pkg::*;

  initial begin
    zc_user u = new();
    byte_stack_t s;
    string got;
    byte b;
    void'(u.puts[0].try_put(8'sd5));
    if ($cast(s, u.puts[0]) && s.try_get(b)) $display("%0d %0d %0d", b, byte_stack_t::CAP, s.last_idx);
    if (!u.gets.try_get(got)) $display("%s", got);
  end
endmodule
