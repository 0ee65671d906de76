library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

-- True dual-port RAM in the template style with a shared variable.
entity tdp_ram is
  generic (
    DATA : integer := 16;
    ADDR : integer := 10
  );
  port (
    a_clk  : in  std_logic;
    a_wr   : in  std_logic;
    a_addr : in  std_logic_vector(ADDR-1 downto 0);
    a_din  : in  std_logic_vector(DATA-1 downto 0);
    a_dout : out std_logic_vector(DATA-1 downto 0);
    b_clk  : in  std_logic;
    b_wr   : in  std_logic;
    b_addr : in  std_logic_vector(ADDR-1 downto 0);
    b_din  : in  std_logic_vector(DATA-1 downto 0);
    b_dout : out std_logic_vector(DATA-1 downto 0)
  );
end tdp_ram;

architecture rtl of tdp_ram is
  type mem_type is array (integer range (2**ADDR)-1 downto 0) of std_logic_vector(DATA-1 downto 0);
  shared variable mem : mem_type;
  attribute ram_style : string;
  attribute ram_style of mem : variable is "block";
begin

  process (a_clk)
  begin
    if (a_clk'event and a_clk = '1') then
      a_dout <= mem(conv_integer(a_addr));
      if (a_wr = '1') then
        a_dout <= a_din;
        mem(conv_integer(a_addr)) := a_din;
      end if;
    end if;
  end process;

  process (b_clk)
  begin
    if (b_clk'event and b_clk = '1') then
      b_dout <= mem(conv_integer(b_addr));
      if (b_wr = '1') then
        b_dout <= b_din;
        mem(conv_integer(b_addr)) := b_din;
      end if;
    end if;
  end process;

end rtl;
