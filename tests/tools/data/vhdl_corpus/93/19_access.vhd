-- Linked lists and string buffers through access types.
package strbuf is
  type string_ptr is access string;
  type int_list;
  type int_list_ptr is access int_list;
  type int_list is record
    value : integer;
    next_item : int_list_ptr;
  end record;
  procedure append(variable s : inout string_ptr; t : string);
  procedure prepend(variable l : inout int_list_ptr; v : integer);
  procedure length(variable l : in int_list_ptr; n : out natural);
  procedure free(variable l : inout int_list_ptr);
end;

package body strbuf is
  procedure append(variable s : inout string_ptr; t : string) is
    variable n : string_ptr;
  begin
    if s = null then
      s := new string'(t);
    else
      n := new string(1 to s'length + t'length);
      n.all := s.all & t;
      deallocate(s);
      s := n;
    end if;
  end;
  procedure prepend(variable l : inout int_list_ptr; v : integer) is
  begin
    l := new int_list'(v, l);
  end;
  procedure length(variable l : in int_list_ptr; n : out natural) is
    variable p : int_list_ptr := l;
    variable c : natural := 0;
  begin
    while p /= null loop
      c := c + 1;
      p := p.next_item;
    end loop;
    n := c;
  end;
  procedure free(variable l : inout int_list_ptr) is
    variable p : int_list_ptr;
  begin
    while l /= null loop
      p := l.next_item;
      deallocate(l);
      l := p;
    end loop;
  end;
end;

use work.strbuf.all;
entity tb_strbuf is end;
architecture sim of tb_strbuf is
begin
  process
    variable s : string_ptr;
    variable l : int_list_ptr;
    variable m : int_list_ptr;
    variable n : natural;
  begin
    append(s, "hello");
    append(s, ", world");
    assert s.all = "hello, world" report s.all severity error;
    assert s'length = 12;
    assert s(1) = 'h';
    for i in 1 to 5 loop
      prepend(l, i * i);
    end loop;
    m := l;
    length(l, n);
    assert n = 5;
    assert m.value = 25 and m.all.next_item.value = 16;
    free(l);
    deallocate(s);
    wait;
  end process;
end;
