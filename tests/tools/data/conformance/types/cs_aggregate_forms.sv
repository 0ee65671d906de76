// Valid forms, one group of lines each, analysed by every edition from 2017 on.

module c07_array_methods_m; int a[] = '{3,1,2}; int q[$]; int s; initial begin q = a.find with (item > 1); q = a.find_index with (item == 2); q = a.find_first with (item > 1); q = a.find_last_index(x) with (x > 0); q = a.min(); q = a.max(); q = a.unique(); q = a.unique_index(); a.sort(); a.rsort(); a.reverse(); a.shuffle(); s = a.sum(); s = a.product(); s = a.and(); s = a.or(); s = a.xor(); s = a.sum() with (item * 2); a.sort(x) with (x); end endmodule

module c07_array_query_m; logic [7:0] a [0:3][1:2]; int n; initial begin n = $dimensions(a); n = $unpacked_dimensions(a); n = $left(a, 1); n = $right(a); n = $low(a, 2); n = $high(a); n = $increment(a); n = $size(a, 3); end endmodule

module c07_assoc_arrays_m; int aa[string]; int ai[int]; int aw[*]; string k; int n; initial begin aa["x"] = 1; n = aa.num(); n = aa.size(); if (aa.exists("x")) aa.delete("x"); if (aa.first(k)) ; if (aa.next(k)) ; if (aa.last(k)) ; if (aa.prev(k)) ; aa.delete(); ai = '{1: 2, 3: 4}; end endmodule

module c07_dynamic_arrays_m; int d[]; int n; initial begin d = new[4]; d = new[8](d); n = d.size(); d.delete(); d = '{1, 2, 3}; end endmodule

module c07_packed_multi_m; logic [3:0][7:0] w; logic [7:0] b; initial begin b = w[2]; w[1][3:0] = 4'h5; w = {4{8'h1}}; end endmodule

module c07_queues_m; int q[$]; int b[$:10]; int x; initial begin q.push_back(1); q.push_front(0); x = q.pop_back(); x = q.pop_front(); q.insert(0, 5); q.delete(0); q = {q, 6}; q = q[1:$]; x = q[$]; q = {}; x = q.size(); q.delete(); end endmodule

module c07_struct_union_m; typedef struct packed { logic [3:0] a; logic [3:0] b; } s_t; typedef union packed { s_t s; logic [7:0] raw; } u_t; u_t u; s_t s; initial begin s = '{a: 1, b: 2}; u.raw = 8'hff; s = u.s; s = '{default: 0}; s = {4'h1, 4'h2}; end endmodule

module c07_tagged_union_m; typedef union tagged { void Invalid; int Valid; } vi_t; vi_t v; int x; initial begin v = tagged Valid 5; v = tagged Invalid; case (v) matches tagged Valid .n: x = n; tagged Invalid: x = 0; endcase if (v matches tagged Valid .k) x = k; end endmodule

module c07_unpacked_arrays_m; int a [4]; int b [0:3]; int c [3:0][2]; logic [7:0] mem [0:255]; initial begin a = '{1,2,3,4}; b = a; c = '{'{1,2},'{3,4},'{5,6},'{7,8}}; a = '{default: 7}; a = '{0: 1, 1: 2, default: 0}; if (a == b) ; end endmodule
