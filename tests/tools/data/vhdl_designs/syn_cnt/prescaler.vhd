library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity prescaler is
  generic (
    DIV_WIDTH : integer := 16;
    DIVISOR   : integer := 1000
  );
  port (
    clk     : in  std_logic;
    reset   : in  std_logic;
    enable  : in  std_logic;
    tick    : out std_logic;
    count_o : out std_logic_vector(DIV_WIDTH-1 downto 0)
  );
end prescaler;

architecture behavioral of prescaler is
  signal count : std_logic_vector(DIV_WIDTH-1 downto 0);
  constant LAST : std_logic_vector(DIV_WIDTH-1 downto 0) := conv_std_logic_vector(DIVISOR-1, DIV_WIDTH);
begin
  process (clk, reset)
  begin
    if reset = '1' then
      count <= (others => '0');
      tick <= '0';
    elsif clk'event and clk = '1' then
      tick <= '0';
      if enable = '1' then
        if count = LAST then
          count <= (others => '0');
          tick <= '1';
        else
          count <= count + 1;
        end if;
      end if;
    end if;
  end process;
  count_o <= count;
end behavioral;
