// Subroutine formals: virtual interfaces with and without 'interface', a parameter
// list and a modport; 'var' forms; a specialised class; attributes on later formals;
// formals given by name only, then typed; unpacked formals with defaults.
interface tfv_if #(int W = 4);
  logic [W-1:0] d;
  modport mp (input d);
endinterface
class tfv_box #(int N = 1);
  int n = N;
endclass
module tfv_top;
  typedef logic [2:0] tri_t;
  tfv_if #(4) bus ();
  function automatic int f_names(a, b, input int c = 3);
    return a + b + c;
  endfunction
  function automatic logic f_plain(a, b);
    return a ^ b;
  endfunction
  function automatic int f_vif(input virtual interface tfv_if vi,
                               input virtual interface tfv_if #(4) vj,
                               input virtual tfv_if #(.W(4)).mp vk,
                               virtual interface tfv_if vl,
                               virtual interface tfv_if #(4).mp vm);
    return vi.d + vj.d + vk.d + vl.d + vm.d;
  endfunction
  function automatic int f_var(var tri_t [1:0] p, var tfv_box #(2) q, var r,
                               (* mark = 1 *) input int s, (* mark *) output int t,
                               input var tfv_box #(3) u);
    t = s + q.n;
    return p[0] + r;
  endfunction
  function automatic int f_arrays(input int a [2] = '{1, 2}, int b [3] = '{default: 0});
    return a[0] + a[1] + b[2];
  endfunction
  task automatic t_vif(input virtual tfv_if vi);
    vi.d = 0;
  endtask
  int x, y;
  tfv_box #(2) h2 = new;
  initial begin
    x = f_names(1, 0) + f_plain(1'b1, 1'b0);
    x += f_vif(bus, bus, bus, bus, bus);
    x += f_var('{3'd1, 3'd2}, h2, 1'b1, 4, y, null);
    x += f_arrays();
    t_vif(bus);
  end
endmodule
